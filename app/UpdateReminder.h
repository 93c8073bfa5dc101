#pragma once

namespace orva {

class Clock;
class Desktop;
class Dialogs;
class Settings;

// Asks every 14 days whether the user wants to look for a newer version.
// Storing today's date may fail; the question then comes again next time.
void checkUpdateReminder(Dialogs &dialogs, Desktop &desktop, Clock &clock, Settings &settings);

} // namespace orva
