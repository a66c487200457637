#pragma once

namespace velunar {

/// Introduces the upper folders to the lower ones and to the host, which cannot include them. Call it once,
/// before the first screen is built.
void wireSubsystems();

}  // namespace velunar
