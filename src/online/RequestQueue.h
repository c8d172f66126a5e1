#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/net/Http.h"

namespace lumora {

/// Works off requests first in, first out, one exchange at a time and without ever blocking a frame. Nothing is tried
/// twice. A job's callbacks may queue jobs, drop them and stop the queue.
class RequestQueue {
public:
    /// The running job does not count.
    static constexpr std::size_t MaxWaiting = 20;

    struct Job {
        std::string tag;  ///< What `Holds` knows it by.
        /// Asked when the job's turn has come; nothing skips it.
        std::function<std::optional<engine::HttpRequest>()> prepare;
        std::function<void(const engine::HttpResponse&)> finish;
    };

    /// `drained` is called whenever the last job has ended.
    RequestQueue(std::filesystem::path trustedAuthority, std::function<void()> drained);

    bool Active() const { return worker_ != Worker::Idle; }
    bool Full() const { return waiting_.size() >= MaxWaiting; }
    /// Whether such a job is waiting or running.
    bool Holds(std::string_view tag) const;

    /// For a queue that is not `Full`. An idle one starts work a frame later.
    void Push(Job job);
    void DropWaiting() { waiting_.clear(); }
    /// Also abandons the running exchange. No callback follows.
    void Stop();
    /// Once a frame.
    void Drain();

private:
    enum class Worker { Idle, Starting, Working };

    void StartNext();

    engine::HttpClient http_;
    std::function<void()> drained_;
    std::deque<Job> waiting_;
    std::optional<Job> running_;
    Worker worker_ = Worker::Idle;
};

}  // namespace lumora
