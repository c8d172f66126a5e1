/*
 * Drain polls the running job, hands over its answer and starts the next, until a poll comes back
 * empty or nothing is left. The worker state is tested on each pass, so a callback that stops the
 * queue also ends the loop.
 */
#include "online/RequestQueue.h"

#include <algorithm>
#include <utility>

namespace lumora {

RequestQueue::RequestQueue(std::filesystem::path trustedAuthority, std::function<void()> drained)
    : http_(std::move(trustedAuthority)), drained_(std::move(drained)) {}

bool RequestQueue::Holds(std::string_view tag) const {
    return (running_ && running_->tag == tag) || std::ranges::find(waiting_, tag, &Job::tag) != waiting_.end();
}

void RequestQueue::Push(Job job) {
    waiting_.push_back(std::move(job));
    if (worker_ == Worker::Idle) worker_ = Worker::Starting;
}

void RequestQueue::Stop() {
    http_.Abandon();
    running_.reset();
    waiting_.clear();
    worker_ = Worker::Idle;
}

void RequestQueue::Drain() {
    if (worker_ == Worker::Starting) {
        worker_ = Worker::Working;
        return;
    }
    while (worker_ == Worker::Working) {
        if (running_) {
            const std::optional<engine::HttpResponse> response = http_.Poll();
            if (!response) return;
            // running_ is emptied first, so finish may push, drop or stop without destroying the
            // function being run.
            std::exchange(running_, std::nullopt)->finish(*response);
        } else if (!waiting_.empty()) {
            StartNext();
        } else {
            // Idle comes first, so that a Push from drained_ can wake the worker again.
            worker_ = Worker::Idle;
            drained_();
        }
    }
}

void RequestQueue::StartNext() {
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    // A job whose prepare gives nothing is dropped without its finish being called.
    if (std::optional<engine::HttpRequest> request = job.prepare()) {
        http_.Start(std::move(*request));
        running_ = std::move(job);
    }
}

}  // namespace lumora
