#pragma once
// One connection probe under way. An IPinger makes it and it starts at once; its owner polls
// it (once per frame) through done(), which never blocks. Destroying a probe abandons it and
// frees what it holds, answered or not.
//   std::unique_ptr<IPing> ping = pinger.Ping("1.1.1.1:443");  ...  if (ping->done()) Online();
namespace services {

class IPing {
public:
    virtual ~IPing() = default;
    // True once the address has answered; stays true. A probe that failed or gave up (its own
    // timeout passed) is never done.
    virtual bool done() = 0;
    // True once the probe is over either way: answered, failed or given up.
    virtual bool ended() = 0;
};

}  // namespace services
