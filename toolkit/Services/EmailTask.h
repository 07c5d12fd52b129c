#pragma once
// A send in flight. The transfer runs off the main thread; its end is taken in on the main
// thread, by the first done() that sees it or by Email::Poll at the end of each frame, and a
// failure is logged there. In a routine:
//   EmailTask task = EmailToDevs::Send(title, logs);
//   co_await task.Wait();
//   if (task.result().empty()) ...  // sent
#include "platform/engine/Scene/RoutineWait.h"

#include <exception>
#include <future>
#include <memory>
#include <string>

namespace KestruneTools {

class EmailTask {
public:
    // Whether the send has ended (polls; main thread).
    bool done();
    // The empty text after a successful send, "Error - can't send a message" after a failed
    // one; rethrows the error of a message that could not be built. Empty while not done.
    const std::string& result() const;
    // Resumes a routine once done.
    engine::RoutineWait Wait() const;

    static EmailTask Pending(std::future<std::string> transfer);
    static EmailTask Finished(std::string result);
    static EmailTask Failed(std::exception_ptr error);

private:
    struct State {
        std::future<std::string> transfer;
        bool done = false;
        std::string result;
        std::exception_ptr error;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace KestruneTools
