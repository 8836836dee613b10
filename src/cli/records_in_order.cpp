#include "cli/records_in_order.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <sstream>
#include <stop_token>
#include <thread>

namespace {

// How many records each thread may be ahead of the one being taken: enough to keep every
// thread busy through a slow record, few enough that the outputs waiting stay small.
constexpr size_t AheadPerJob = 8;

struct Outcome {
    std::string Messages;
    std::optional<std::string> Output;
    std::exception_ptr Failure;
};

// One thread's reporter, its messages caught apart for each record.
class Worker {
public:
    Worker(const RecordReportOptions& options, const RecordWork& work)
        : work_(work),
          reporter_(options, messages_)
    {
    }

    Outcome Run(const std::string& record)
    {
        Outcome outcome;
        try {
            outcome.Output = work_(reporter_, record);
        } catch (...) {
            outcome.Failure = std::current_exception();
        }
        outcome.Messages = messages_.str();
        messages_.str({});
        messages_.clear();
        return outcome;
    }

private:
    const RecordWork& work_;
    std::ostringstream messages_;
    RecordReporter reporter_;
};

void Take(size_t index, Outcome outcome, std::ostream& messages, const RecordTaker& take)
{
    messages.write(outcome.Messages.data(), static_cast<std::streamsize>(outcome.Messages.size()));
    if (outcome.Failure)
        std::rethrow_exception(outcome.Failure);
    take(index, std::move(outcome.Output));
}

}  // namespace

unsigned DefaultJobs()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : cores;
}

void WorkOutInOrder(const std::vector<std::string>& records, unsigned jobs,
                    const RecordReportOptions& options, const RecordWork& work,
                    std::ostream& messages, const RecordTaker& take)
{
    if (jobs <= 1 || records.size() <= 1) {
        Worker worker(options, work);
        for (size_t i = 0; i < records.size(); ++i)
            Take(i, worker.Run(records[i]), messages, take);
        return;
    }
    const size_t ahead = AheadPerJob * jobs;
    std::mutex mutex;
    std::condition_variable_any done, room;
    std::vector<std::optional<Outcome>> outcomes(records.size());
    size_t next = 0, taken = 0;

    // Declared last, so that the threads are stopped and joined before what they share goes.
    std::vector<std::jthread> threads;
    for (unsigned t = 0; t < jobs && t < records.size(); ++t)
        threads.emplace_back([&](const std::stop_token& stop) {
            Worker worker(options, work);
            std::unique_lock lock(mutex);
            while (room.wait(lock, stop,
                             [&] { return next < records.size() && next < taken + ahead; })) {
                const size_t index = next++;
                lock.unlock();
                Outcome outcome = worker.Run(records[index]);
                lock.lock();
                outcomes[index] = std::move(outcome);
                done.notify_all();
            }
        });
    for (size_t i = 0; i < records.size(); ++i) {
        Outcome outcome;
        {
            std::unique_lock lock(mutex);
            done.wait(lock, [&] { return outcomes[i].has_value(); });
            outcome = std::move(*outcomes[i]);
            outcomes[i].reset();
            taken = i + 1;
        }
        room.notify_all();
        Take(i, std::move(outcome), messages, take);
    }
}
