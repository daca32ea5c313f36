package com.lineguard.jni;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;

/**
 * Hands every call of an interface method to the native proxy behind the
 * handle, with the arguments boxed. The native side answers nothing; a
 * method with a result answers its type's zero. Object's own methods stay
 * in Java.
 */
final class NativeProxyHandler implements InvocationHandler {
    private static final Object[] NO_ARGUMENTS = new Object[0];

    private final long handle;
    private final String interfaceName;

    NativeProxyHandler(long handle, String interfaceName) {
        this.handle = handle;
        this.interfaceName = interfaceName;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        if (method.getDeclaringClass() == Object.class) {
            switch (method.getName()) {
                case "equals": return proxy == args[0];
                case "hashCode": return System.identityHashCode(proxy);
                default: return "native " + interfaceName;
            }
        }
        invoke0(handle, method.getName(), args == null ? NO_ARGUMENTS : args);
        return zero(method.getReturnType());
    }

    private static Object zero(Class<?> type) {
        if (type == boolean.class) return Boolean.FALSE;
        if (type == byte.class) return (byte) 0;
        if (type == char.class) return (char) 0;
        if (type == short.class) return (short) 0;
        if (type == int.class) return 0;
        if (type == long.class) return 0L;
        if (type == float.class) return 0f;
        if (type == double.class) return 0d;
        return null;
    }

    /** Registered by the native side when it starts. */
    static native void invoke0(long handle, String method, Object[] args);

    static native void release0(long handle);
}
