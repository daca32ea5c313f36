/*
 * Converts values between C++ and Java over cached JNI lookups. Load runs first and fills the
 * table that Get hands to the conversions; until then Get throws. For a call into Java, Descriptor
 * gives the signature part of each argument and ToArgument its value, which falls back to ToJava
 * for anything that is no primitive. ToNative goes the other way. ToJava and ToNative call
 * themselves for the contents of maps and lists, and both count depth to stop endless nesting.
 */
#include "Engine/Native/Jni/JniValues.h"

#include <memory>

#include "Engine/Native/Jni/JniProxies.h"
#include "Engine/Native/NativeProxy.h"
#include "Engine/Native/NativeRuntime.h"

namespace lg::jni {
namespace {

// Null until a Load has succeeded. The conversions read it without a lock, so Load must finish
// before other threads convert values.
std::unique_ptr<JavaTypes> gTypes;

// FindClass returns a local reference, good only on this thread and until control returns to Java.
// The GlobalRef is what lets the class be used later and from other threads.
GlobalRef Find(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    ThrowIfPending(env, std::string("finding ") + name);
    GlobalRef ref(env, local);
    env->DeleteLocalRef(local);
    return ref;
}

// A method ID is no reference and needs no release, but it holds only while its class stays
// loaded; the GlobalRef of the owner, kept in the same table, sees to that.
jmethodID Method(JNIEnv* env, const GlobalRef& owner, const char* name, const char* signature) {
    jmethodID id = env->GetMethodID(owner.Class(), name, signature);
    ThrowIfPending(env, std::string("finding ") + name);
    return id;
}

// Static methods need their own lookup: GetMethodID finds instance methods and constructors only.
jmethodID Static(JNIEnv* env, const GlobalRef& owner, const char* name, const char* signature) {
    jmethodID id = env->GetStaticMethodID(owner.Class(), name, signature);
    ThrowIfPending(env, std::string("finding ") + name);
    return id;
}

// IsInstanceOf answers true for a null object whatever the class, so callers must rule out null
// first.
bool Is(JNIEnv* env, jobject o, const GlobalRef& type) { return env->IsInstanceOf(o, type.Class()); }

}  // namespace

// Everything is gathered in a table of its own and published by the last line. A lookup that
// throws on the way leaves gTypes as it was, so Get never hands out a half-filled table.
void JavaTypes::Load(JNIEnv* env) {
    auto t = std::make_unique<JavaTypes>();
    t->helper = Find(env, "com/lineguard/jni/JniHelper");
    t->proxyHandler = Find(env, "com/lineguard/jni/NativeProxyHandler");
    t->string = Find(env, "java/lang/String");
    t->boolean = Find(env, "java/lang/Boolean");
    t->integer = Find(env, "java/lang/Integer");
    t->longType = Find(env, "java/lang/Long");
    t->floatType = Find(env, "java/lang/Float");
    t->doubleType = Find(env, "java/lang/Double");
    t->shortType = Find(env, "java/lang/Short");
    t->byteType = Find(env, "java/lang/Byte");
    t->character = Find(env, "java/lang/Character");
    t->number = Find(env, "java/lang/Number");
    t->map = Find(env, "java/util/Map");
    t->list = Find(env, "java/util/List");
    t->hashMap = Find(env, "java/util/HashMap");
    t->arrayList = Find(env, "java/util/ArrayList");
    t->classType = Find(env, "java/lang/Class");

    // The classes above must be found before this point, since each lookup goes through its owner.
    // In a signature the parentheses hold the parameters and the result follows:
    // "(Ljava/lang/String;J)Ljava/lang/Object;" takes a String and a long and returns an Object.
    t->findClass = Static(env, t->helper, "findClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    t->findMethod = Static(env, t->helper, "findMethod",
                           "(Ljava/lang/Class;Ljava/lang/String;Ljava/lang/String;Z)Ljava/lang/reflect/Method;");
    t->returnDescriptor = Static(env, t->helper, "returnDescriptor", "(Ljava/lang/reflect/Method;)Ljava/lang/String;");
    t->newProxy = Static(env, t->helper, "newProxy", "(Ljava/lang/String;J)Ljava/lang/Object;");
    // Returns one flat array, not pairs: ToNative takes even positions as keys and odd ones as
    // values.
    t->mapEntries = Static(env, t->helper, "mapEntries", "(Ljava/util/Map;)[Ljava/lang/Object;");
    t->listItems = Static(env, t->helper, "listItems", "(Ljava/util/List;)[Ljava/lang/Object;");
    t->booleanValueOf = Static(env, t->boolean, "valueOf", "(Z)Ljava/lang/Boolean;");
    t->integerValueOf = Static(env, t->integer, "valueOf", "(I)Ljava/lang/Integer;");
    t->longValueOf = Static(env, t->longType, "valueOf", "(J)Ljava/lang/Long;");
    t->floatValueOf = Static(env, t->floatType, "valueOf", "(F)Ljava/lang/Float;");
    t->doubleValueOf = Static(env, t->doubleType, "valueOf", "(D)Ljava/lang/Double;");
    t->booleanValue = Method(env, t->boolean, "booleanValue", "()Z");
    t->intValue = Method(env, t->number, "intValue", "()I");  // for Short and Byte too
    t->longValue = Method(env, t->longType, "longValue", "()J");
    t->floatValue = Method(env, t->floatType, "floatValue", "()F");
    t->doubleValue = Method(env, t->doubleType, "doubleValue", "()D");
    t->charValue = Method(env, t->character, "charValue", "()C");
    // "<init>" is the JNI name of a constructor, and its result type is always V.
    t->hashMapNew = Method(env, t->hashMap, "<init>", "()V");
    t->hashMapPut = Method(env, t->hashMap, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    t->arrayListNew = Method(env, t->arrayList, "<init>", "()V");
    t->arrayListAdd = Method(env, t->arrayList, "add", "(Ljava/lang/Object;)Z");
    t->className = Method(env, t->classType, "getName", "()Ljava/lang/String;");
    gTypes = std::move(t);
}

const JavaTypes& JavaTypes::Get() {
    if (!gTypes) throw NativeError("the Java bridge has not started");
    return *gTypes;
}

// Must agree with ToArgument: a value described as "I" has to travel in the int field of the
// jvalue, one described as a class in the object field.
std::string Descriptor(const NativeValue& value) {
    switch (value.GetKind()) {
        case NativeValue::Kind::Null: return "?";
        case NativeValue::Kind::Text: return "Ljava/lang/String;";
        case NativeValue::Kind::Int32: return "I";
        case NativeValue::Kind::Int64: return "J";
        case NativeValue::Kind::Float: return "F";
        case NativeValue::Kind::Double: return "D";
        case NativeValue::Kind::Bool: return "Z";
        // The concrete class, because ToJava builds exactly a HashMap here and an ArrayList for a
        // list.
        case NativeValue::Kind::Map: return "Ljava/util/HashMap;";
        case NativeValue::Kind::List: return "Ljava/util/ArrayList;";
        case NativeValue::Kind::Proxy: {
            // A proxy value may hold a null pointer; it is then described like Null, as there is
            // no interface to name.
            const std::shared_ptr<NativeProxy> proxy = value.Proxy();
            return proxy ? "L" + InternalName(proxy->InterfaceName()) + ";" : "?";
        }
    }
    return "?";
}

// An Int32 of 5 goes into v.i unboxed, while the same 5 inside a map goes through ToJava and
// becomes a java.lang.Integer. For the reference kinds the caller receives a local reference and
// has to free it.
jvalue ToArgument(JNIEnv* env, const NativeValue& value) {
    jvalue v{};
    switch (value.GetKind()) {
        case NativeValue::Kind::Int32: v.i = *value.Int32(); break;
        case NativeValue::Kind::Int64: v.j = *value.Int64(); break;
        case NativeValue::Kind::Float: v.f = *value.Float(); break;
        case NativeValue::Kind::Double: v.d = *value.Double(); break;
        case NativeValue::Kind::Bool: v.z = *value.Bool() ? JNI_TRUE : JNI_FALSE; break;
        default: v.l = ToJava(env, value); break;
    }
    return v;
}

// The result is a local reference owned by the caller. The outermost value has depth 0 and each
// map or list adds one, so a text inside 32 nested lists still crosses and one inside 33 throws.
jobject ToJava(JNIEnv* env, const NativeValue& value, int depth) {
    if (depth > kMaxDepth) throw NativeError("maps and lists nest too deep to cross");
    const JavaTypes& t = JavaTypes::Get();
    jobject out = nullptr;
    switch (value.GetKind()) {
        case NativeValue::Kind::Null: return nullptr;
        case NativeValue::Kind::Text: return NewText(env, *value.Text());
        case NativeValue::Kind::Int32:
            out = env->CallStaticObjectMethod(t.integer.Class(), t.integerValueOf, jint(*value.Int32()));
            break;
        case NativeValue::Kind::Int64:
            out = env->CallStaticObjectMethod(t.longType.Class(), t.longValueOf, jlong(*value.Int64()));
            break;
        case NativeValue::Kind::Float:
            out = env->CallStaticObjectMethod(t.floatType.Class(), t.floatValueOf, jfloat(*value.Float()));
            break;
        case NativeValue::Kind::Double:
            out = env->CallStaticObjectMethod(t.doubleType.Class(), t.doubleValueOf, jdouble(*value.Double()));
            break;
        case NativeValue::Kind::Bool:
            out = env->CallStaticObjectMethod(t.boolean.Class(), t.booleanValueOf, jboolean(*value.Bool()));
            break;
        case NativeValue::Kind::Map: {
            out = env->NewObject(t.hashMap.Class(), t.hashMapNew);
            ThrowIfPending(env, "making a Java map");
            // References are freed in each round, so a large map does not pile up locals until the
            // call returns to Java.
            for (const NativeEntry& e : value.Map()->entries) {
                jstring key = NewText(env, e.key);
                jobject item = ToJava(env, e.value, depth + 1);
                // Map.put returns the value it replaced, null for a new key; that result is one
                // more local reference to free.
                jobject previous = env->CallObjectMethod(out, t.hashMapPut, key, item);
                ThrowIfPending(env, "filling a Java map");
                env->DeleteLocalRef(previous);
                env->DeleteLocalRef(item);
                env->DeleteLocalRef(key);
            }
            return out;
        }
        case NativeValue::Kind::List: {
            out = env->NewObject(t.arrayList.Class(), t.arrayListNew);
            ThrowIfPending(env, "making a Java list");
            for (const NativeValue& item : value.List()->items) {
                jobject java = ToJava(env, item, depth + 1);
                env->CallBooleanMethod(out, t.arrayListAdd, java);
                ThrowIfPending(env, "filling a Java list");
                env->DeleteLocalRef(java);
            }
            return out;
        }
        case NativeValue::Kind::Proxy: return NewJavaProxy(env, value.Proxy());
    }
    // Reached by the five boxing cases only; the others have returned by now. It checks the
    // valueOf call they made.
    ThrowIfPending(env, "boxing a value for Java");
    return out;
}

// The object must not be null, which GetObjectClass does not accept.
std::string ClassNameOf(JNIEnv* env, jobject object) {
    const JavaTypes& t = JavaTypes::Get();
    jclass type = env->GetObjectClass(object);
    auto name = static_cast<jstring>(env->CallObjectMethod(type, t.className));
    // Freed before the check, so the class reference does not stay behind when the check throws.
    // JNI allows DeleteLocalRef while an exception is pending.
    env->DeleteLocalRef(type);
    ThrowIfPending(env, "naming a Java class");
    std::string out = ReadText(env, name);
    env->DeleteLocalRef(name);
    return out;
}

namespace {

/// The items of a Java object array, each read and freed in turn.
template <typename Each>
void ForEachItem(JNIEnv* env, jobjectArray array, Each each) {
    const jsize n = env->GetArrayLength(array);
    for (jsize i = 0; i < n; ++i) {
        jobject item = env->GetObjectArrayElement(array, i);
        ThrowIfPending(env, "reading a Java array");
        // The callback may throw, for instance on a nested value that does not cross; the item is
        // freed first and the same exception goes on.
        try {
            each(i, item);
        } catch (...) {
            env->DeleteLocalRef(item);
            throw;
        }
        env->DeleteLocalRef(item);
    }
}

}  // namespace

NativeValue ToNative(JNIEnv* env, jobject o, int depth) {
    // Comes before the type tests, which a null would pass, and before the depth check, so a null
    // is accepted at any level.
    if (!o) return NativeValue::Null();
    if (depth > kMaxDepth) throw NativeError("maps and lists nest too deep to cross");
    const JavaTypes& t = JavaTypes::Get();
    NativeValue out;
    if (Is(env, o, t.string)) return NativeValue(ReadText(env, static_cast<jstring>(o)));
    // The tests name exact box classes, not Number, so a BigInteger ends in the error below
    // instead of being cut short. Short and Byte widen to Int32: a Byte of -1 arrives as i32:-1,
    // and would go back to Java as an Integer.
    if (Is(env, o, t.boolean)) out = NativeValue(bool(env->CallBooleanMethod(o, t.booleanValue)));
    else if (Is(env, o, t.integer) || Is(env, o, t.shortType) || Is(env, o, t.byteType))
        out = NativeValue(int32_t(env->CallIntMethod(o, t.intValue)));
    else if (Is(env, o, t.longType)) out = NativeValue(int64_t(env->CallLongMethod(o, t.longValue)));
    else if (Is(env, o, t.floatType)) out = NativeValue(float(env->CallFloatMethod(o, t.floatValue)));
    else if (Is(env, o, t.doubleType)) out = NativeValue(double(env->CallDoubleMethod(o, t.doubleValue)));
    else if (Is(env, o, t.character)) {
        const jchar c = env->CallCharMethod(o, t.charValue);
        ThrowIfPending(env, "reading a Java character");
        // There is no character kind, so a Character becomes a text made from its single UTF-16
        // unit.
        jstring s = env->NewString(&c, 1);
        ThrowIfPending(env, "reading a Java character");
        out = NativeValue(ReadText(env, s));
        env->DeleteLocalRef(s);
    } else if (Is(env, o, t.map)) {
        // A map {a=1, b=2} comes as the array a, 1, b, 2: positions 0 and 2 set the key, positions
        // 1 and 3 store under it.
        auto entries = static_cast<jobjectArray>(env->CallStaticObjectMethod(t.helper.Class(), t.mapEntries, o));
        ThrowIfPending(env, "reading a Java map");
        NativeMap map;
        // Declared outside the callback because a key and its value arrive in two separate calls.
        std::string key;
        try {
            ForEachItem(env, entries, [&](jsize i, jobject item) {
                if (i % 2 == 0) {
                    // A null key is refused here too; without the first test it would pass as a
                    // String.
                    if (!item || !Is(env, item, t.string)) throw NativeError("a Java map with a key that is no text");
                    key = ReadText(env, static_cast<jstring>(item));
                } else {
                    map.Put(key, ToNative(env, item, depth + 1));
                }
            });
        } catch (...) {
            // The array reference is this function's own, so it is freed before the error travels
            // up, at each level of nesting.
            env->DeleteLocalRef(entries);
            throw;
        }
        env->DeleteLocalRef(entries);
        return NativeValue(std::move(map));
    } else if (Is(env, o, t.list)) {
        auto items = static_cast<jobjectArray>(env->CallStaticObjectMethod(t.helper.Class(), t.listItems, o));
        ThrowIfPending(env, "reading a Java list");
        NativeList list;
        try {
            // Order is kept, and a null item becomes a Null value instead of being dropped.
            ForEachItem(env, items, [&](jsize, jobject item) { list.items.push_back(ToNative(env, item, depth + 1)); });
        } catch (...) {
            env->DeleteLocalRef(items);
            throw;
        }
        env->DeleteLocalRef(items);
        return NativeValue(std::move(list));
    } else {
        throw NativeError("a Java " + ClassNameOf(env, o) + " does not cross");
    }
    // Checks the unboxing calls made above; text, maps and lists have returned already.
    ThrowIfPending(env, "unboxing a Java value");
    return out;
}

}  // namespace lg::jni
