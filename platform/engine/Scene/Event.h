#pragma once
// engine::Event<Args...>: a list of handlers with add and remove.
//  - Add(handler) returns a handle for Remove.
//  - Add(owner, handler) binds the handler to an object (any engine::Ref): once the object is
//    destroyed the handler is skipped and dropped.
//  - Invoke(args...) calls the handlers in the order they were added. Handlers added during a
//    dispatch are not called by it; handlers removed during a dispatch are not called after
//    their removal. A handler that throws is logged as an error and the others still run.
#include "platform/base/Log.h"
#include "platform/engine/Scene/Ref.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct EventHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    friend bool operator==(EventHandle, EventHandle) = default;
};

namespace detail {
inline std::uint64_t NextEventHandleId() {
    static std::uint64_t next = 0;
    return ++next;
}
}  // namespace detail

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventHandle Add(Handler handler) { return AddEntry(std::move(handler), nullptr, false); }

    template <class T>
    EventHandle Add(const Ref<T>& owner, Handler handler) {
        return AddEntry(std::move(handler), owner.lifeToken(), true);
    }

    void Remove(EventHandle handle) {
        for (auto& e : entries_) {
            if (e.id == handle.id) e.removed = true;
        }
        Compact();
    }
    void Clear() {
        for (auto& e : entries_) e.removed = true;
        Compact();
    }

    // Live handlers (bound owners still alive, not removed).
    int count() const {
        int n = 0;
        for (const auto& e : entries_) n += Live(e) ? 1 : 0;
        return n;
    }
    bool empty() const { return count() == 0; }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!Live(entries_[i])) {
                entries_[i].removed = true;
                continue;
            }
            // Copy: the handler may add to or remove from this event.
            Handler h = entries_[i].handler;
            try {
                h(args...);
            } catch (const std::exception& ex) {
                Log::Error("exception in event handler: {0}", ex.what());
            } catch (...) {
                Log::Error("unknown exception in event handler");
            }
        }
        --depth_;
        Compact();
    }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        std::shared_ptr<const ObjectLife> owner;
        bool bound;
        bool removed;
    };

    static bool Live(const Entry& e) { return !e.removed && (!e.bound || (e.owner && e.owner->alive)); }

    EventHandle AddEntry(Handler handler, std::shared_ptr<const ObjectLife> owner, bool bound) {
        if (!handler) return {};
        EventHandle h{detail::NextEventHandleId()};
        entries_.push_back(Entry{h.id, std::move(handler), std::move(owner), bound, false});
        return h;
    }

    void Compact() {
        if (depth_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return !Live(e); });
    }

    std::vector<Entry> entries_;
    int depth_ = 0;
};

}  // namespace engine
