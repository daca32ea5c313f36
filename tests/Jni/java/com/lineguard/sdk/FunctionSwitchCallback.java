package com.lineguard.sdk;

public interface FunctionSwitchCallback {
    void onFunctionSwitchResult(String functionKey, boolean functionSwitch);
}
