/*
 * Tells the three sign-in networks apart by fixed, explicit numbers.
 */
#pragma once

namespace velunar {

enum class SocialType { Facebook = 0, Vk = 1, Google = 2 };

}  // namespace velunar
