// SPDX-License-Identifier: GPL-3.0-or-later
#include "Session.h"

namespace learning {

namespace {
// Games kept in memory while the database cannot take them; the oldest give way.
constexpr std::size_t kMaxQueued = 100;
}  // namespace

// Links the recorder to the store through a queue. A finished game is queued and one flush is
// posted, which saves in order and stops at the first failure, so the unsaved games keep their
// places.
Session::Session(const nbx::Clock& clock, std::string databasePath, Post post)
    : recorder_(clock), store_(std::move(databasePath), clock), post_(std::move(post)) {
    recorder_.OnGameRecorded = [this](GameRecord&& game) { Queue(std::move(game)); };
}

void Session::Queue(GameRecord&& game) {
    if (queued_.size() >= kMaxQueued)
        queued_.erase(queued_.begin());
    queued_.push_back(std::move(game));
    // Games that finish before the posted flush runs share it. Without a post function they wait
    // for a direct call to Flush.
    if (flushPosted_ || !post_)
        return;
    flushPosted_ = true;
    post_([this] {
        flushPosted_ = false;
        Flush();
    });
}

void Session::Flush() {
    std::size_t written = 0;
    while (written < queued_.size() && store_.Save(queued_[written])) ++written;
    queued_.erase(queued_.begin(), queued_.begin() + static_cast<std::ptrdiff_t>(written));
    writeError_ = queued_.empty() ? StoreError{} : store_.LastError();
    if (OnWritten)
        OnWritten();
}

}  // namespace learning
