#pragma once
// Shared by suites that press vibrating widgets: while alive, the vibration bridge talks to a
// recording vibrator (an API level 26 device with a vibrator), the stored preferences live in a
// fresh temporary data folder, and, unless told otherwise, the "VibroOn" switch is on.
//   testsupport::RecordingVibration vibration;  ...press...;  EXPECT_EQ(vibration.count(), 1);
#include "platform/engine/Scene/Application.h"
#include "platform/engine/Prefs/PlayerPrefs.h"
#include "platform/services/Vibration/RecordingVibrator.h"
#include "toolkit/Services/AndroidVibration.h"
#include "toolkit/Services/Haptic.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

class RecordingVibration {
public:
    explicit RecordingVibration(bool switchOn = true) : previousData_(engine::Application::persistentDataPath()) {
        static int counter = 0;
        data_ = std::filesystem::temp_directory_path() /
                ("kt_vibration_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(data_);
        engine::Application::SetDataPath(data_.string());
        engine::PlayerPrefs::Reload();
        KestruneTools::AndroidVibration::SetVibratorService(&fake);
        if (switchOn) KestruneTools::Haptic::SetOn(true);
    }
    ~RecordingVibration() {
        KestruneTools::AndroidVibration::SetVibratorService(nullptr);
        engine::Application::SetDataPath(previousData_);
        engine::PlayerPrefs::Reload();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }
    RecordingVibration(const RecordingVibration&) = delete;
    RecordingVibration& operator=(const RecordingVibration&) = delete;

    int count() const { return static_cast<int>(fake.calls().size()); }

    services::RecordingVibrator fake;

private:
    std::string previousData_;
    std::filesystem::path data_;
};

}  // namespace testsupport
