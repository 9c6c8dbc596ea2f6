// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Recorder.h"
#include "Store.h"

namespace learning {

// The finished games that wait to be written, and why the last attempt failed.
struct WriteBacklog {
    std::size_t queued = 0;
    StoreError error;  // no step once nothing waits
    bool operator==(const WriteBacklog&) const = default;
};

// The statistics of one run: a recorder that watches the games and a store that keeps them.
// A finished game is written later, by a function `post` hands to the event loop, so no tick or
// key handler ever waits for the disk. A game that cannot be written stays queued and is tried
// again with the next one.
class Session {
  public:
    using Post = std::function<void(std::function<void()>)>;

    Session(const nbx::Clock& clock, std::string databasePath, Post post);

    game::GameObserver& Observer() { return recorder_; }
    Store& GetStore() { return store_; }
    const Recorder& GetRecorder() const { return recorder_; }

    // Writes every queued game now (at close, or when the posted write runs).
    void Flush();
    std::size_t Queued() const { return queued_.size(); }
    // How many games wait and why the last write failed; nothing once the queue is written.
    WriteBacklog Backlog() const { return {queued_.size(), writeError_}; }

    // Called after a write attempt, whether it succeeded or not (the window refreshes).
    std::function<void()> OnWritten;

  private:
    void Queue(GameRecord&& game);

    Recorder recorder_;
    Store store_;
    Post post_;
    std::vector<GameRecord> queued_;
    StoreError writeError_;
    bool flushPosted_ = false;
};

}  // namespace learning
