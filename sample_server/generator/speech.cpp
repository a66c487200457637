/*
 * Turns texts into samples with espeak-ng and stores words as MP3 files with ffmpeg. speak() joins
 * the texts into one script with a long break after each, then cuts the single recording at those
 * breaks. recordWords() joins the pieces again, with even margins, and lets ffmpeg cut the track
 * into one file for each word.
 */
#include "sample_server/generator/speech.h"

#include <cstring>
#include <filesystem>

#include "sample_server/content/table.h"
#include "sample_server/generator/tools.h"

namespace sample_server {
namespace {

constexpr std::size_t kWaveHeaderSize = 44;
constexpr int kSilenceLevel = 60;
/// Longer than any pause inside a text, and shorter than the break between two.
constexpr std::size_t kLongPause = kSampleRate;
constexpr const char* kBreak = "<break time='1500ms'/>\n";

// `copied` is the first sample not yet taken over. Silence is copied only when a loud sample
// follows within a second, so pauses inside a text stay, while breaks and the silence at both ends
// are dropped. A break of 1.5 s is 33075 samples, more than the 22050 of kLongPause.
std::vector<Samples> splitAtLongPauses(const Samples& samples) {
    std::vector<Samples> pieces;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) < kSilenceLevel) {
            continue;
        }
        if (pieces.empty() || i - copied > kLongPause) {
            pieces.emplace_back();
            copied = i;
        }
        for (; copied <= i; ++copied) {
            pieces.back().push_back(samples[copied]);
        }
    }
    return pieces;
}

}  // namespace

std::string_view bytesOf(const Samples& samples) {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(std::int16_t)};
}

// One run says all the texts, since a process for each word would take most of the build's time.
std::vector<Samples> speak(const std::vector<std::string>& texts, const std::string& voice) {
    std::string script;
    for (const std::string& text : texts) {
        script += text + kBreak;
    }
    const std::string path = scratchPath();
    writeFile(path, "<speak>" + script + "</speak>");
    const std::string wave = outputOf(concat("espeak-ng -m -s 150 -v ", voice, " --stdout -f ", path));

    const std::string_view bytes = std::string_view(wave).substr(kWaveHeaderSize);
    Samples samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), bytesOf(samples).size());
    std::vector<Samples> recordings = splitAtLongPauses(samples);
    // A text without sound, or with a pause of over a second, would shift the later recordings to
    // the wrong texts.
    if (recordings.size() != texts.size()) {
        throw std::runtime_error(
            concat(voice, " made ", recordings.size(), " recordings of ", texts.size(), " texts"));
    }
    return recordings;
}

void recordWords(const std::vector<Word>& words, const std::string& voice, const std::string& folder) {
    // The encoder's delay and its frames move a cut a little, so each word has silence on both sides.
    constexpr std::size_t kMargin = kSampleRate / 8;
    std::vector<std::string> texts;
    texts.reserve(words.size());
    for (const Word& word : words) {
        texts.push_back(word.forms.front());
    }
    Samples track;
    std::string cuts;
    for (const Samples& recording : speak(texts, voice)) {
        // The first word adds no cut, so three words give two cuts and the files 0.mp3 to 2.mp3. A
        // cut falls in the middle of the silence between words: after a first word of 10000
        // samples, at (10000 + 2 * 2756) / 22050 = 0.703 s.
        if (!track.empty()) {
            cuts += concat(cuts.empty() ? "" : ",", static_cast<double>(track.size()) / kSampleRate);
        }
        track.resize(track.size() + kMargin);
        track.insert(track.end(), recording.begin(), recording.end());
        track.resize(track.size() + kMargin);
    }
    std::filesystem::create_directories(folder);
    // With the bit reservoir off, no MP3 frame needs data from an earlier one, so a file can start
    // at any frame.
    runCommand(
        concat(kFfmpeg, kSampleFormat, "-i - -c:a libmp3lame -b:a 48k -compression_level 9 -reservoir 0 ",
               "-f segment -reset_timestamps 1 -segment_times ", cuts, ' ', folder, "/%d.mp3"),
        {bytesOf(track)});
}

}  // namespace sample_server
