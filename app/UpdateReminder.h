#pragma once

namespace orva {

class Seam;

// Asks every 14 days whether the user wants to look for a newer version.
void checkUpdateReminder(Seam &seam);

} // namespace orva
