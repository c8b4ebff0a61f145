#pragma once

// Whether the game reads aloud, for pupils who read little, set as the time for a game is: key
// "voix" in the school's settings (/etc/xdg/fractions/fractions.conf), the user's own settings
// over it, and --voix over both. Values: "non" (the default: only "Écouter" reads) and "oui"
// (instructions, judgements and help are read as they appear).

#include <QString>

#include <optional>

struct VoiceSetting
{
    bool on = false;
    QString refused; // what the teacher must be told, in French, of a value refused; empty when none
};

// Whether a value says on or off, whatever its case and spaces around it; nothing for any
// other value.
std::optional<bool> voiceNamed(const QString &value);

// The voice chosen; commandLine is the value of --voix, empty when not given. A value refused,
// wherever it is set, leaves the voice off and says so.
VoiceSetting chooseVoice(const QString &commandLine);
