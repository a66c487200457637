/*
 * Numbers the screens, with a gap at 11 and 12, as keys for the scene manager's factories.
 */
#pragma once

namespace velunar {

enum class SceneType {
    Login = 1,
    LoginEmail = 2,
    Registration = 3,
    Main = 4,
    AboutSerial = 5,
    SelectChapter = 6,
    LightSerial = 7,
    Player = 8,
    About = 9,
    StartEmpty = 10,
    Dictionary = 13,
    Feedback = 14,
    AboutFilm = 15,
    Search = 16,
};

}  // namespace velunar
