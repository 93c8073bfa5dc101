#pragma once

// The program's start: refuses a second copy, seeds the random draw, runs the
// update reminder, shows the entry window and draws its offer label.
void StartUp();

// The application's name, desktop identity, icon and fonts, and that it ends
// only through its exit window. Call once, right after the QApplication.
void configureApplication();
