package com.lineguard.jni;

import java.lang.ref.Cleaner;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Proxy;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/**
 * What the engine's JNI bridge asks of the Java side: classes by name through
 * the application's class loader (JNI's FindClass on an attached thread sees
 * only the system's), methods by name and parameter descriptor, and proxies
 * whose calls go back to native code.
 */
public final class JniHelper {
    private static final Cleaner CLEANER = Cleaner.create();

    private JniHelper() {}

    /** The class of a binary name ("com.example.Sdk"). */
    public static Class<?> findClass(String name) throws ClassNotFoundException {
        return Class.forName(name, true, JniHelper.class.getClassLoader());
    }

    /**
     * The one public method of that name, static or not, whose parameters fit
     * the descriptor ("(Ljava/lang/String;I)"; a '?' stands for any reference
     * type, where a null is passed).
     */
    public static Method findMethod(Class<?> owner, String name, String parameters, boolean isStatic)
            throws NoSuchMethodException {
        Method found = null;
        for (Method m : owner.getMethods()) {
            if (!m.getName().equals(name) || Modifier.isStatic(m.getModifiers()) != isStatic) continue;
            if (!fits(m.getParameterTypes(), parameters)) continue;
            if (found != null) {
                throw new NoSuchMethodException(owner.getName() + "." + name + parameters + " is ambiguous");
            }
            found = m;
        }
        if (found == null) throw new NoSuchMethodException(owner.getName() + "." + name + parameters);
        return found;
    }

    /** The JNI descriptor of a method's return type ("V", "Z", "Ljava/lang/String;"). */
    public static String returnDescriptor(Method m) {
        return descriptor(m.getReturnType());
    }

    /** A proxy implementing the interface whose calls reach the native handle. */
    public static Object newProxy(String interfaceName, long handle) throws ClassNotFoundException {
        Class<?> type = findClass(interfaceName);
        if (!type.isInterface()) throw new IllegalArgumentException(interfaceName + " is no interface");
        Object proxy = Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type},
                new NativeProxyHandler(handle, interfaceName));
        // When Java lets go of the proxy, the native side lets go of its half.
        CLEANER.register(proxy, new Release(handle));
        return proxy;
    }

    /** A map's keys and values, alternating, for the native side to read. */
    public static Object[] mapEntries(Map<?, ?> map) {
        Object[] out = new Object[map.size() * 2];
        int i = 0;
        for (Map.Entry<?, ?> e : map.entrySet()) {
            out[i++] = e.getKey();
            out[i++] = e.getValue();
        }
        return out;
    }

    public static Object[] listItems(List<?> list) {
        return new ArrayList<Object>(list).toArray();
    }

    private static boolean fits(Class<?>[] types, String parameters) {
        if (parameters.length() < 2 || parameters.charAt(0) != '(' || parameters.charAt(parameters.length() - 1) != ')') {
            return false;
        }
        int at = 1;
        for (Class<?> t : types) {
            if (at >= parameters.length() - 1) return false;
            if (parameters.charAt(at) == '?') {
                if (t.isPrimitive()) return false;
                at += 1;
                continue;
            }
            String d = descriptor(t);
            if (!parameters.startsWith(d, at)) return false;
            at += d.length();
        }
        return at == parameters.length() - 1;
    }

    static String descriptor(Class<?> t) {
        if (t == void.class) return "V";
        if (t == boolean.class) return "Z";
        if (t == byte.class) return "B";
        if (t == char.class) return "C";
        if (t == short.class) return "S";
        if (t == int.class) return "I";
        if (t == long.class) return "J";
        if (t == float.class) return "F";
        if (t == double.class) return "D";
        if (t.isArray()) return t.getName().replace('.', '/');
        return "L" + t.getName().replace('.', '/') + ";";
    }

    private static final class Release implements Runnable {
        private final long handle;

        Release(long handle) {
            this.handle = handle;
        }

        @Override
        public void run() {
            NativeProxyHandler.release0(handle);
        }
    }
}
