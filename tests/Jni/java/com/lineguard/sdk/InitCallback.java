package com.lineguard.sdk;

public interface InitCallback {
    void onInitSuccess();
    void onInitFail();
    void onPause();
    void onResume();
    void pauseGame();
    void resumeGame();
}
