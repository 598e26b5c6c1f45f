#include "Game/framework/java/JavaPeer.h"

#include "engine/log/Log.h"
#include "plib/Encode.h"

namespace plugin {
namespace {

/// A pending Java exception would spoil every later call into the machine.
bool clearException(JNIEnv& env)
{
    const bool pending = env.ExceptionCheck();
    env.ExceptionClear();
    return pending;
}

void callSendSignal(JNIEnv& env, jclass pluginClass, int code, const std::u16string& text)
{
    const jmethodID method = env.GetStaticMethodID(pluginClass, "sendSignal", "(ILjava/lang/String;)V");
    if (clearException(env))
        return;

    const jstring payload =
        env.NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
    if (payload)
        env.CallStaticVoidMethod(pluginClass, method, code, payload);
    if (clearException(env))
        engine::log("JavaPeer: signal %d ended in a Java exception.", code);
    env.DeleteLocalRef(payload);
}

} // namespace

void JavaPeer::receive(int code, const char* text)
{
    JNIEnv* env = nullptr;
    if (machine.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        engine::log("JavaPeer: signal %d is dropped, the thread is not attached to Java.", code);
        return;
    }

    // Through UTF-16, because JNI's own dialect of UTF-8 lacks the four-byte sequences.
    const std::u16string units = plib::encode::conv_u8_to_u16(text);
    const jclass pluginClass = env->FindClass("com/quorvel/shared/Plugin");
    if (clearException(*env))
        return;
    callSendSignal(*env, pluginClass, code, units);
    env->DeleteLocalRef(pluginClass);
}

} // namespace plugin

void Java_com_quorvel_shared_Plugin_notifySignal(JNIEnv* env, jclass, jint code, jstring payload)
{
    engine::log("__IMPL_NOTIFY_SIGNAL()");
    const char* text = payload ? env->GetStringUTFChars(payload, nullptr) : nullptr;
    engine::log("%s", text ? text : "response is null");
    __INVOKE_CB_NOTIFY_SIGNAL(code, text);
    if (text)
        env->ReleaseStringUTFChars(payload, text);
    engine::log("__IMPL_NOTIFY_SIGNAL() ret");
}
