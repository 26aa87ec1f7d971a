// A loadable library that has no SkinH_AttachRes.
extern "C" __attribute__((visibility("default"))) int SkinH_DetachRes() {
    return 0;
}
