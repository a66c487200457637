#pragma once

#include "core/error.h"

// What a form says of its e-mail field.
namespace velunar {

inline const TE_Error kMissingEmailError("Пожалуйста, введите E-mail", "Требуется E-mail", 0, "");
inline const TE_Error kMalformedEmailError("Похоже, вы неправильно ввели свой E-mail", "Проверьте ввод", 0,
                                           "");

}  // namespace velunar
