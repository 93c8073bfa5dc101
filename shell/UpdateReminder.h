#pragma once

// Asks every 14 days whether the user wants to look for a newer version.
void CheckUpdateReminder();
