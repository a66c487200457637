# The clips that test_clips.h describes, made once in test_clips/ beside the test programs.
set(clips ${PROJECT_BINARY_DIR}/test_clips)
set(ffmpeg ffmpeg -nostdin -y -loglevel error)
string(JOIN "," picture
    "color=black:size=320x180:rate=10:duration=6"
    "format=gbrp"
    "geq=r='255*max(lt(Y,20),mod(floor(T)+1,2))'\
:g='255*max(lt(Y,20),mod(floor((T+1)/2),2))'\
:b='255*max(lt(Y,20),floor((T+1)/4))'"
    "format=yuv420p")

add_custom_command(
    OUTPUT ${clips}/clip.mp4 ${clips}/clip.m3u8 ${clips}/tone.mp3
    COMMAND ${CMAKE_COMMAND} -E make_directory ${clips}
    COMMAND ${ffmpeg} -f lavfi -i ${picture} -f lavfi -i sine=duration=6
            -c:v libx264 -g 20 -sc_threshold 0 -c:a aac -movflags +faststart ${clips}/clip.mp4
    COMMAND ${ffmpeg} -i ${clips}/clip.mp4 -c copy -hls_time 2 -hls_playlist_type vod ${clips}/clip.m3u8
    COMMAND ${ffmpeg} -f lavfi -i sine=duration=1 ${clips}/tone.mp3
    COMMENT "Making the test clips"
    VERBATIM)
add_custom_target(velunar_test_clips DEPENDS ${clips}/clip.mp4)
