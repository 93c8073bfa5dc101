#include "shell/UpdateReminder.h"

void CheckUpdateReminder() {
    // Filled in with the settings store and the question.
}
