package com.lineguard.sdk;

public interface CommonCallback {
    void onCall(int code, String msg);
}
