package com.lineguard.sdk;

public interface UserSourceCallback {
    void onResult(boolean isOrganic, String userSource);
}
