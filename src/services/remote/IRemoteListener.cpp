/*
 * Joins a listener to the queue of the game-wide remote store.
 */
#include "services/remote/IRemoteListener.h"

#include "core/G.h"
#include "services/remote/RemoteData.h"

void IRemoteListener::ListenRemoteData() {
    G::Remote().Subscribe(*this);
}
