#pragma once

#include "host/host.h"

/// Each scenario takes over an application that has just been launched, prints its figures, and throws
/// std::runtime_error if it does not get to see what it is to measure.
namespace bench {

/// Signs in to the sample account and fills the caches, for the runs that follow in the same data directory.
void signIn(host::Host& host);

/// When the first frame with tiles was presented.
void launchIntoCatalogue(host::Host& host);

/// The work of a frame while the catalogue is flung, and the cost of leaving it alone afterwards.
void flingCatalogue(host::Host& host);

/// The cost of a film with both subtitle lines, playing and then paused.
void playFilm(host::Host& host);

}  // namespace bench
