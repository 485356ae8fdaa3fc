/*
 * Runs requests on one worker thread that drives a curl multi handle, while callers stay on the
 * loop side. A request is checked, queued under the mutex and announced with a wakeup; the worker
 * then takes the queue, drives the transfers, and lets each post its events through its exchange.
 * Queue and stop flag are shared under the mutex, while the map of active transfers is the
 * worker's alone until the thread is joined. Each queued transfer holds one beginExternalWork() on
 * the loop, and whichever path ends it must call endExternalWork() exactly once.
 */
#include "platform/net/CurlHttp.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/loop/EventLoop.h"

namespace qm {

struct CurlHttp::Worker {
    Worker(EventLoop& loop, Options options) : loop(loop), options(options), multi(curlLibrary().multi_init()) {}

    void run();
    void adopt(std::unique_ptr<CurlTransfer> transfer);
    void drop(CURL* easy);  // removes a finished or cancelled transfer; its work is over
    void dropCancelled();
    void collectDone();
    void expireStalls();
    int pollTimeoutMs() const;
    void shutDown();

    EventLoop& loop;
    const Options options;
    // Null once shutDown() has run. While the worker lives, other threads may only call
    // multi_wakeup on it, the one multi call curl allows from outside.
    CURLM* multi;

    std::mutex mutex;
    std::vector<std::unique_ptr<CurlTransfer>> incoming;  // guarded by mutex
    bool stopping = false;                                // guarded by mutex

    // Keyed by easy handle because that is all curl's messages carry. The key stays valid across
    // redirects, as prepare() resets the handle instead of making a new one.
    std::unordered_map<CURL*, std::unique_ptr<CurlTransfer>> active;  // worker thread
    std::thread thread;
};

void CurlHttp::Worker::run() {
    for (;;) {
        std::vector<std::unique_ptr<CurlTransfer>> fresh;
        {
            // The lock covers only the swap, so start() never waits for network work. On a stop,
            // queued transfers are left in `incoming` for shutDown() to settle.
            std::lock_guard lock(mutex);
            if (stopping) return;
            fresh.swap(incoming);
        }
        for (auto& transfer : fresh) adopt(std::move(transfer));
        dropCancelled();
        int running = 0;
        curlLibrary().multi_perform(multi, &running);
        // Finished transfers are collected before stalls are looked for, so one that has just
        // completed is delivered rather than failed as timed out.
        collectDone();
        expireStalls();
        curlLibrary().multi_poll(multi, nullptr, 0, pollTimeoutMs(), nullptr);
    }
}

void CurlHttp::Worker::adopt(std::unique_ptr<CurlTransfer> transfer) {
    if (transfer->exchange().cancelled()) {
        loop.endExternalWork();
        return;
    }
    std::string reason;
    if (!transfer->prepare(reason) || curlLibrary().multi_add_handle(multi, transfer->easy()) != CURLM_OK) {
        // No handle reached the multi, so there is nothing to remove: status 0 and the error end
        // the request. `reason` is empty when prepare() succeeded and it was the multi that
        // refused.
        transfer->exchange().postStatus(0);
        transfer->exchange().postError(
            {HttpError::Kind::Network, 0, reason.empty() ? "curl refused the request" : reason});
        loop.endExternalWork();
        return;
    }
    CURL* easy = transfer->easy();
    active.emplace(easy, std::move(transfer));
}

void CurlHttp::Worker::drop(CURL* easy) {
    // The handle leaves the multi first, because erasing the entry destroys the transfer, whose
    // destructor cleans up that same handle.
    curlLibrary().multi_remove_handle(multi, easy);
    active.erase(easy);
    loop.endExternalWork();
}

void CurlHttp::Worker::dropCancelled() {
    // Collected first and dropped afterwards: drop() erases from `active`, which would invalidate
    // the iterator of the running loop.
    std::vector<CURL*> gone;
    for (auto& [easy, transfer] : active) {
        if (transfer->exchange().cancelled()) gone.push_back(easy);
    }
    for (CURL* easy : gone) drop(easy);
}

void CurlHttp::Worker::collectDone() {
    int left = 0;
    while (CURLMsg* msg = curlLibrary().multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Handle and result are copied out now, since curl's message does not survive the
        // multi_remove_handle call made further down.
        CURL* easy = msg->easy_handle;
        const CURLcode result = msg->data.result;
        auto it = active.find(easy);
        if (it == active.end()) continue;
        CurlTransfer& transfer = *it->second;
        if (transfer.exchange().cancelled()) {
            drop(easy);
            continue;
        }
        if (transfer.finish(result) == CurlTransfer::Next::FollowRedirect) {
            // The handle must be out of the multi while beginRedirect() resets it and sets it up
            // again; adding it back starts the next hop.
            curlLibrary().multi_remove_handle(multi, easy);
            if (transfer.beginRedirect() && curlLibrary().multi_add_handle(multi, easy) == CURLM_OK) {
                continue;  // same easy handle, same map entry, next hop
            }
            active.erase(it);
            loop.endExternalWork();
            continue;
        }
        drop(easy);
    }
}

void CurlHttp::Worker::expireStalls() {
    const auto now = CurlTransfer::Clock::now();
    std::vector<CURL*> gone;
    for (auto& [easy, transfer] : active) {
        if (transfer->stalled(now)) {
            transfer->failStalled();
            gone.push_back(easy);
        }
    }
    for (CURL* easy : gone) drop(easy);
}

int CurlHttp::Worker::pollTimeoutMs() const {
    // curl wakes the poll for its own timers; this only bounds how late a stall is seen.
    long timeout = 1000;
    const auto now = CurlTransfer::Clock::now();
    for (const auto& [easy, transfer] : active) {
        if (!transfer->connected()) continue;
        // The cast drops fractions of a millisecond, so one is added to avoid waking just before
        // the deadline: 250.7 ms left gives a wait of 251. A deadline 20 ms past gives -19, raised
        // to 1.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(transfer->stallDeadline() - now).count();
        timeout = std::min<long>(timeout, std::max<long>(left + 1, 1));
    }
    return static_cast<int>(timeout);
}

void CurlHttp::Worker::shutDown() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    // A wakeup sent before the worker reaches its poll is remembered by curl and ends that poll at
    // once, so the stop flag is not missed for a whole timeout.
    curlLibrary().multi_wakeup(multi);
    if (thread.joinable()) thread.join();
    // With the worker joined, the queue and the map can be read here without the lock.
    for (auto& transfer : incoming) {
        transfer->exchange().markCancelled();
        loop.endExternalWork();
    }
    incoming.clear();
    for (auto& [easy, transfer] : active) {
        transfer->exchange().markCancelled();
        curlLibrary().multi_remove_handle(multi, easy);
        loop.endExternalWork();
    }
    active.clear();
    curlLibrary().multi_cleanup(multi);
    multi = nullptr;
}

CurlHttp::CurlHttp(EventLoop& loop) : CurlHttp(loop, Options{}) {}

CurlHttp::CurlHttp(EventLoop& loop, Options options) : loop_(loop), options_(options) {}

CurlHttp::~CurlHttp() {
    if (worker_) worker_->shutDown();
}

HttpRequest CurlHttp::start(HttpRequestSpec spec, HttpTextHandlers handlers) {
    auto exchange = std::make_shared<HttpExchange>(loop_, std::move(handlers));
    // curl and the worker come with the first request, so a run that never asks for anything
    // never loads the network library.
    const CurlLibrary& curl = curlLibrary();
    if (!curl.loaded) {
        exchange->postStatus(0);
        exchange->postError({HttpError::Kind::Network, 0, curl.error});
        return HttpRequest(exchange);
    }
    // Comes after the loaded check because the Worker constructor already calls through curl's
    // table. The thread gets a plain pointer, which holds because the destructor joins it before
    // releasing the worker.
    if (!worker_) {
        worker_ = std::make_shared<Worker>(loop_, options_);
        worker_->thread = std::thread([worker = worker_.get()] { worker->run(); });
    }
    FetchUrl url = FetchUrl::check(spec.url);
    if (!url.allowed()) {
        exchange->postStatus(0);
        exchange->postError({url.neverResolves ? HttpError::Kind::Network : HttpError::Kind::Refused, 0, url.refusal});
        return HttpRequest(exchange);
    }
    // The exchange may outlive this client, so the hook holds the worker weakly and also checks
    // that the multi still exists.
    std::weak_ptr<Worker> weak = worker_;
    exchange->setCancelHook([weak] {
        if (auto worker = weak.lock(); worker && worker->multi) curlLibrary().multi_wakeup(worker->multi);
    });
    CurlLimits limits = worker_->options;
    // A request can only lower the limit: with 64 MiB configured, 1 MiB gives 1 MiB, while 0 or
    // 100 MiB leaves 64.
    if (spec.maxBytes != 0 && spec.maxBytes < limits.maxResponseBytes) limits.maxResponseBytes = spec.maxBytes;
    // Counted before queueing, or the worker could finish the transfer and call endExternalWork()
    // first.
    loop_.beginExternalWork();
    {
        std::lock_guard lock(worker_->mutex);
        worker_->incoming.push_back(
            std::make_unique<CurlTransfer>(exchange, spec.method, std::move(spec.fields), std::move(url.url), limits));
    }
    curlLibrary().multi_wakeup(worker_->multi);
    return HttpRequest(exchange);
}

}  // namespace qm
