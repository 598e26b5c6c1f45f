#include "Game/framework/java/JavaPeer.h"

#include "engine/log/Log.h"
#include "plib/Encode.h"

#include <optional>
#include <stdexcept>
#include <string>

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

/// The whole text in standard UTF-8, through UTF-16 for the same reason as on the way out. Nothing for
/// a text that is not valid UTF-16, as Java's may be.
std::optional<std::string> textOf(JNIEnv& env, jstring text)
{
    const jsize length = env.GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    try {
        return plib::encode::conv_u16_to_u8(units);
    } catch (const std::range_error&) {
        return std::nullopt;
    }
}

/// XML has no place for U+0000, not even as a reference, so no payload can hold it; and from here on
/// the text travels as a C string, which would end there.
bool holdsNul(const std::string& text)
{
    return text.find('\0') != std::string::npos;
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
    const std::optional<std::string> text = payload ? plugin::textOf(*env, payload) : std::nullopt;
    if (payload && !text) {
        engine::log("JavaPeer: signal %d is dropped, its payload is not valid UTF-16.", code);
    } else if (text && plugin::holdsNul(*text)) {
        engine::log("JavaPeer: signal %d is dropped, its payload holds U+0000.", code);
    } else {
        engine::log("%s", text ? text->c_str() : "response is null");
        __INVOKE_CB_NOTIFY_SIGNAL(code, text ? text->c_str() : nullptr);
    }
    engine::log("__IMPL_NOTIFY_SIGNAL() ret");
}
