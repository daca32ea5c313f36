package com.lineguard.sdk;

import java.lang.reflect.Proxy;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import java.util.function.Consumer;

/**
 * The script and the record behind NativeSdk, reached by the tests through
 * StandIn.get(): what was called, scripted answers and failures, the
 * callbacks the bridge handed over, and firing them from a Java thread of
 * their own as the real SDK does.
 */
public final class StandIn {
    private static final StandIn INSTANCE = new StandIn();

    public static StandIn get() {
        return INSTANCE;
    }

    private final List<String> calls = new ArrayList<>();
    private final Set<String> throwing = new HashSet<>();
    private final Map<String, Object> answers = new HashMap<>();
    private final Map<String, Object> remote = new HashMap<>();
    private final Map<String, Object> callbacks = new HashMap<>();

    private StandIn() {}

    // ---- The record
    synchronized void record(String call) {
        calls.add(call);
    }

    synchronized void call(String method, Object... args) {
        StringBuilder b = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) b.append(", ");
            b.append(describe(args[i]));
            if (args[i] instanceof Proxy) callbacks.put(interfaceOf(args[i]), args[i]);
        }
        calls.add(b.append(')').toString());
        if (throwing.contains(method)) throw new IllegalStateException("the stand-in fails " + method);
    }

    synchronized boolean callBool(String method) {
        call(method);
        Object a = answers.get(method);
        return a instanceof Boolean && (Boolean) a;
    }

    synchronized String callText(String method, String fallback) {
        call(method);
        return answers.containsKey(method) ? (String) answers.get(method) : fallback;
    }

    synchronized int configInt(String key, int fallback) {
        call("getConfigInt", key, fallback);
        Object v = remote.get(key);
        return v instanceof Integer ? (Integer) v : fallback;
    }

    synchronized boolean configBool(String key, boolean fallback) {
        call("getConfigBool", key, fallback);
        Object v = remote.get(key);
        return v instanceof Boolean ? (Boolean) v : fallback;
    }

    synchronized String configText(String key, String fallback) {
        call("getConfigString", key, fallback);
        Object v = remote.get(key);
        return v instanceof String ? (String) v : fallback;
    }

    /** The calls so far, oldest first. */
    public synchronized ArrayList<String> calls() {
        return new ArrayList<>(calls);
    }

    public synchronized void clear() {
        calls.clear();
    }

    public synchronized int callCount() {
        return calls.size();
    }

    // ---- The script
    public synchronized void throwOn(String method, boolean on) {
        if (on) throwing.add(method);
        else throwing.remove(method);
    }

    public synchronized void answerBool(String method, boolean value) {
        answers.put(method, value);
    }

    public synchronized void answerText(String method, String value) {
        answers.put(method, value);
    }

    public synchronized void answerNull(String method) {
        answers.put(method, null);
    }

    public synchronized void setRemoteInt(String key, int value) {
        remote.put(key, value);
    }

    public synchronized void setRemoteText(String key, String value) {
        remote.put(key, value);
    }

    public synchronized void reset() {
        calls.clear();
        throwing.clear();
        answers.clear();
        remote.clear();
        callbacks.clear();
    }

    // ---- Callbacks, fired from a thread of their own; true once it has run
    public boolean fireInit(boolean success) {
        return fire(InitCallback.class, c -> {
            if (success) c.onInitSuccess();
            else c.onInitFail();
        });
    }

    public boolean firePauseResume() {
        return fire(InitCallback.class, c -> {
            c.pauseGame();
            c.onResume();
        });
    }

    public boolean fireReward(String msg, int code, boolean isReward) {
        return fire(RewardAdCallback.class, c -> c.onReward(msg, code, isReward));
    }

    public boolean fireCommon(int code, String msg) {
        return fire(CommonCallback.class, c -> c.onCall(code, msg));
    }

    public boolean fireUserSourceCampaign(boolean organic, String source, String campaign) {
        return fire(UserSourceCampaignCallback.class, c -> c.onResult(organic, source, campaign));
    }

    public boolean fireFunctionSwitch(String key, boolean on) {
        return fire(FunctionSwitchCallback.class, c -> c.onFunctionSwitchResult(key, on));
    }

    /** The proxies' own methods (equals, hashCode, toString) answer in Java. */
    public String describeCallback(String interfaceName) {
        Object c;
        synchronized (this) {
            c = callbacks.get(interfaceName);
        }
        if (c == null) return "none";
        return c.toString() + " " + c.equals(c) + " " + (c.hashCode() == System.identityHashCode(c));
    }

    public long currentThreadId() {
        return Thread.currentThread().getId();
    }

    private <T> boolean fire(Class<T> type, Consumer<T> body) {
        Object callback;
        synchronized (this) {
            callback = callbacks.get(type.getName());
        }
        if (callback == null) return false;
        T typed = type.cast(callback);
        Thread thread = new Thread(() -> body.accept(typed), "stand-in SDK callback");
        thread.start();
        try {
            thread.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return false;
        }
        return true;
    }

    // ---- Text both ways
    public String echo(String text) {
        return text;
    }

    /** "U+1F389 U+4E2D": each code point, so the test reads what Java received without decoding it. */
    public String codePoints(String text) {
        StringBuilder b = new StringBuilder();
        text.codePoints().forEach(cp -> b.append(b.length() == 0 ? "" : " ").append(String.format("U+%04X", cp)));
        return b.toString();
    }

    /** A party popper, "勝利" and a musical symbol outside the basic plane, made in Java. */
    public String madeInJava() {
        return new String(Character.toChars(0x1F389)) + " \u52DD\u5229 " + new String(Character.toChars(0x1D11E));
    }

    /** A lone high surrogate, which no UTF-8 can hold. */
    public String loneSurrogate() {
        return "a\uD800b";
    }

    public HashMap<String, Object> mixedMap() {
        HashMap<String, Object> m = new HashMap<>();
        m.put("count", 3);
        m.put("big", 5000000000L);
        m.put("ratio", 0.5f);
        m.put("exact", 0.25);
        m.put("on", true);
        m.put("name", "Line Guard");
        m.put("none", null);
        ArrayList<Object> list = new ArrayList<>();
        list.add("a");
        list.add((short) 2);
        m.put("list", list);
        return m;
    }

    public Object notCrossable() {
        return new Thread("not a value");
    }

    public void collectGarbage() {
        System.gc();
    }

    // ---- Descriptions, in the C++ side's form
    private static String describe(Object v) {
        if (v == null) return "null";
        if (v instanceof String) return "text:" + v;
        if (v instanceof Integer) return "i32:" + v;
        if (v instanceof Long) return "i64:" + v;
        if (v instanceof Float) return "f32:" + number((Float) v);
        if (v instanceof Double) return "f64:" + number((Double) v);
        if (v instanceof Boolean) return "bool:" + v;
        if (v instanceof HashMap) {
            StringBuilder b = new StringBuilder("map{");
            // Java's hash map has no order; the sorted keys make the record stable.
            TreeMap<String, Object> sorted = new TreeMap<>();
            for (Map.Entry<?, ?> e : ((HashMap<?, ?>) v).entrySet()) sorted.put((String) e.getKey(), e.getValue());
            boolean first = true;
            for (Map.Entry<String, Object> e : sorted.entrySet()) {
                if (!first) b.append(", ");
                first = false;
                b.append(e.getKey()).append('=').append(describe(e.getValue()));
            }
            return b.append('}').toString();
        }
        if (v instanceof Proxy) return "proxy:" + interfaceOf(v);
        return "object:" + v.getClass().getName();
    }

    private static String interfaceOf(Object proxy) {
        Class<?>[] types = proxy.getClass().getInterfaces();
        return types.length == 1 ? types[0].getName() : "?";
    }

    private static String number(double d) {
        if (d == Math.rint(d) && Math.abs(d) < 1e15) return Long.toString((long) d);
        return Double.toString(d);
    }

    private static String number(float f) {
        if (f == Math.rint(f) && Math.abs(f) < 1e7f) return Long.toString((long) f);
        return Float.toString(f);
    }
}
