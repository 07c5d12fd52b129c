/*
 * Keeps one host pointer paired with a Ref to its owner; current() hands out the host only while
 * both are set.
 */
#include "game/App/Closet/IToysClosetHost.h"

namespace Brodix {

namespace {
IToysClosetHost* publishedHost = nullptr;
engine::Ref<engine::Object> publishedOwner;
}  // namespace

IToysClosetHost* IToysClosetHost::current() {
    if (!publishedHost || !publishedOwner) return nullptr;
    return publishedHost;
}

void IToysClosetHost::SetCurrent(IToysClosetHost* host, engine::Object* owner) {
    publishedHost = host;
    publishedOwner = host ? engine::Ref<engine::Object>(owner) : engine::Ref<engine::Object>();
}

void IToysClosetHost::ClearCurrent(IToysClosetHost* host) {
    // A host already replaced by a later one must not wipe its successor's publication.
    if (publishedHost != host) return;
    publishedHost = nullptr;
    publishedOwner.reset();
}

}  // namespace Brodix
