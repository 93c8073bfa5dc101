#pragma once

// The program's start: refuses a second copy, seeds the random draw, runs the
// update reminder, shows the entry window and draws its offer label.
void StartUp();
