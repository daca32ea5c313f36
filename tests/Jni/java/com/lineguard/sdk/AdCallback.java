package com.lineguard.sdk;

/** The banner and the interstitial report through the same interface. */
public interface AdCallback {
    void onLoaded();
    void onLoadFail(int code, String msg);
    void onShow();
    void onShowFail(int code, String msg);
    void onClicked();
    void onSkip();
    void onClosed();
}
