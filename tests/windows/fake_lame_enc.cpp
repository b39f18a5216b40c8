// A library named as LAME's Windows encoder that has one of its six entry
// points only: the trainer must name the missing ones and offer no MP3.
extern "C" __declspec(dllexport) void beVersion(void* version)
{
    (void)version;
}
