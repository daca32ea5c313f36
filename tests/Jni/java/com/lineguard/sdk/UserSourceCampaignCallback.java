package com.lineguard.sdk;

public interface UserSourceCampaignCallback {
    void onResult(boolean isOrganic, String userSource, String campaignName);
}
