#pragma once

#include "Game/framework/Plugin.h"

#include <jni.h>

namespace plugin {

/// The Java side of an app, reached through JNI. Outgoing signals go to the static method
/// `sendSignal` of `com.quorvel.shared.Plugin`, and nowhere if the class or the method is missing.
/// The game's main thread must be attached to the machine, and Java must call in on that thread.
class JavaPeer : public Peer {
public:
    explicit JavaPeer(JavaVM& machine) : machine(machine) {}

    void receive(int code, const char* text) override;

private:
    JavaVM& machine;
};

} // namespace plugin

/// The native method `Plugin.notifySignal`, by which incoming signals arrive. `payload` may be null; one
/// that is not valid UTF-16, or that holds U+0000, is dropped.
extern "C" JNIEXPORT void JNICALL Java_com_quorvel_shared_Plugin_notifySignal(JNIEnv* env, jclass cls,
                                                                              jint code, jstring payload);
