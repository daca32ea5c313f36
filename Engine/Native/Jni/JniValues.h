#pragma once
// Boxed values and Java values, both ways, and the JNI descriptor of an
// argument. Internal to Engine/Native/Jni.

#include <jni.h>

#include <string>

#include "Engine/Native/Jni/JniCore.h"
#include "Engine/Native/NativeValue.h"

namespace lg::jni {

/// The Java classes and methods the conversions use, found once.
struct JavaTypes {
    GlobalRef helper, proxyHandler;
    GlobalRef string, boolean, integer, longType, floatType, doubleType, shortType, byteType, character;
    GlobalRef number, map, list, hashMap, arrayList, classType;
    jmethodID findClass, findMethod, returnDescriptor, newProxy, mapEntries, listItems;
    jmethodID booleanValueOf, integerValueOf, longValueOf, floatValueOf, doubleValueOf;
    jmethodID booleanValue, intValue, longValue, floatValue, doubleValue, charValue;
    jmethodID hashMapNew, hashMapPut, arrayListNew, arrayListAdd, className;

    /// Finds them; the helper must be on the class path. Throws NativeError.
    static void Load(JNIEnv* env);
    static const JavaTypes& Get();
};

/// How deep maps and lists may nest as they cross.
constexpr int kMaxDepth = 32;

/// The JNI descriptor of an argument's kind: "I", "Ljava/lang/String;", a
/// proxy's interface; "?" for null, which fits any reference type.
std::string Descriptor(const NativeValue& value);
/// An argument as it is passed: primitives as they are, the rest as local references.
jvalue ToArgument(JNIEnv* env, const NativeValue& value);
/// A value boxed as a Java object (map values, list items); null for Null.
jobject ToJava(JNIEnv* env, const NativeValue& value, int depth = 0);
/// A Java object as a boxed value: strings, the boxed primitives, maps with
/// text keys and lists; anything else throws NativeError.
NativeValue ToNative(JNIEnv* env, jobject object, int depth = 0);
/// The binary name of an object's class ("java.lang.Thread").
std::string ClassNameOf(JNIEnv* env, jobject object);

}  // namespace lg::jni
