#pragma once

#include "editor/imagepicker.h"
#include "platform/mainqueue.h"
#include "platform/mediaauthorization.h"
#include "platform/widgets/imagepickercontroller.h"
#include "testpictures.h"

#include <QMap>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

// A picker that records what it was asked to show and finishes when the test says so.
class FakePickerController final : public ImagePickerController
{
public:
    bool cameraAvailable = true;
    int presented = 0;
    int dismissed = 0;
    bool presentedOnMainThread = false;
    std::optional<ImageSourceType> lastSource;
    QWidget* lastParent = nullptr;
    bool lastAllowsEditing = false;
    Finished pending;

    [[nodiscard]] bool isSourceTypeAvailable(ImageSourceType source) const override
    {
        return source != ImageSourceType::camera || cameraAvailable;
    }
    void present(
        QWidget* parent, ImageSourceType source, bool allowsEditing, Finished finished) override
    {
        ++presented;
        presentedOnMainThread = MainQueue::isMainThread();
        lastParent = parent;
        lastSource = source;
        lastAllowsEditing = allowsEditing;
        pending = std::move(finished);
    }
    void dismiss() override { ++dismissed; }

    // The user's choice; nothing is a cancel.
    void finish(std::optional<PickedMedia> media)
    {
        Finished finished = std::move(pending);
        pending = {};
        if (finished)
            finished(std::move(media));
    }
};

// Permission answers of the test: a status per kind and, for undecided kinds, the answer the
// "user" gives, delivered from a worker thread.
class ScriptedAuthorization
{
public:
    QMap<MediaKind, AuthorizationStatus> statuses;
    QMap<MediaKind, AuthorizationStatus> answers;
    int requests = 0;
    std::atomic<int> delivered { 0 }; // answers handed over by the worker threads
    std::vector<MediaKind> settingsOpened;

    ScriptedAuthorization()
    {
        MediaAuthorization::shared().setBackendForTests({
            [this](MediaKind kind) {
                return statuses.value(kind, AuthorizationStatus::notDetermined);
            },
            [this](MediaKind kind, MediaAuthorization::Answer answer) {
                ++requests;
                const AuthorizationStatus given = answers.value(kind, AuthorizationStatus::denied);
                m_workers.emplace_back([this, answer, given] {
                    answer(given);
                    ++delivered;
                });
            },
        });
        MediaAuthorization::shared().setOpenSettingsForTests(
            [this](MediaKind kind) { settingsOpened.push_back(kind); });
    }
    ~ScriptedAuthorization()
    {
        for (std::thread& worker : m_workers)
            worker.join();
        MediaAuthorization::shared().setBackendForTests({});
        MediaAuthorization::shared().setOpenSettingsForTests({});
    }
    ScriptedAuthorization(const ScriptedAuthorization&) = delete;
    ScriptedAuthorization& operator=(const ScriptedAuthorization&) = delete;

private:
    std::vector<std::thread> m_workers;
};

// Installs the fake picker in the shared ImagePicker for the lifetime of the object.
struct InstalledFakePicker
{
    FakePickerController picker;
    InstalledFakePicker() { ImagePicker::shared().setPickerControllerForTests(&picker); }
    ~InstalledFakePicker() { ImagePicker::shared().setPickerControllerForTests(nullptr); }
    InstalledFakePicker(const InstalledFakePicker&) = delete;
    InstalledFakePicker& operator=(const InstalledFakePicker&) = delete;
};
