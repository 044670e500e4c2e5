// Every SDL function the program calls, as SDL declares it: result type, name, parameters,
// arguments. On Linux the program calls them through libSDL2-2.0.so.0 loaded at run time
// (sdl_library_linux.cpp); a function missing here fails the link. No include guard: the
// includer defines RUNTIME_FUNCTION.
// Start, end, errors and hints.
RUNTIME_FUNCTION(int, SDL_InitSubSystem, (Uint32 flags), (flags))
RUNTIME_FUNCTION(void, SDL_QuitSubSystem, (Uint32 flags), (flags))
RUNTIME_FUNCTION(void, SDL_Quit, (void), ())
RUNTIME_FUNCTION(const char*, SDL_GetError, (void), ())
RUNTIME_FUNCTION(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value))
RUNTIME_FUNCTION(void, SDL_LogSetOutputFunction, (SDL_LogOutputFunction callback, void* userdata), (callback, userdata))
RUNTIME_FUNCTION(Uint64, SDL_GetTicks64, (void), ())
RUNTIME_FUNCTION(void, SDL_free, (void* mem), (mem))
// Video and the window.
RUNTIME_FUNCTION(const char*, SDL_GetCurrentVideoDriver, (void), ())
RUNTIME_FUNCTION(int, SDL_GetDisplayUsableBounds, (int displayIndex, SDL_Rect* rect), (displayIndex, rect))
RUNTIME_FUNCTION(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
                 (title, x, y, w, h, flags))
RUNTIME_FUNCTION(void, SDL_DestroyWindow, (SDL_Window * window), (window))
RUNTIME_FUNCTION(void, SDL_ShowWindow, (SDL_Window * window), (window))
RUNTIME_FUNCTION(void, SDL_SetWindowIcon, (SDL_Window * window, SDL_Surface* icon), (window, icon))
RUNTIME_FUNCTION(void, SDL_SetWindowMinimumSize, (SDL_Window * window, int min_w, int min_h), (window, min_w, min_h))
RUNTIME_FUNCTION(int, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags), (window, flags))
RUNTIME_FUNCTION(SDL_bool, SDL_GetWindowWMInfo, (SDL_Window * window, SDL_SysWMinfo* info), (window, info))
RUNTIME_FUNCTION(int, SDL_ShowMessageBox, (const SDL_MessageBoxData* messageboxdata, int* buttonid),
                 (messageboxdata, buttonid))
// Surfaces and drawing.
RUNTIME_FUNCTION(SDL_Surface*, SDL_GetWindowSurface, (SDL_Window * window), (window))
RUNTIME_FUNCTION(int, SDL_UpdateWindowSurface, (SDL_Window * window), (window))
RUNTIME_FUNCTION(int, SDL_UpdateWindowSurfaceRects, (SDL_Window * window, const SDL_Rect* rects, int numrects),
                 (window, rects, numrects))
RUNTIME_FUNCTION(SDL_Surface*, SDL_CreateRGBSurfaceWithFormatFrom,
                 (void* pixels, int width, int height, int depth, int pitch, Uint32 format),
                 (pixels, width, height, depth, pitch, format))
RUNTIME_FUNCTION(void, SDL_FreeSurface, (SDL_Surface * surface), (surface))
RUNTIME_FUNCTION(int, SDL_SetSurfaceBlendMode, (SDL_Surface * surface, SDL_BlendMode blendMode), (surface, blendMode))
RUNTIME_FUNCTION(int, SDL_LockSurface, (SDL_Surface * surface), (surface))
RUNTIME_FUNCTION(void, SDL_UnlockSurface, (SDL_Surface * surface), (surface))
RUNTIME_FUNCTION(int, SDL_FillRect, (SDL_Surface * dst, const SDL_Rect* rect, Uint32 color), (dst, rect, color))
RUNTIME_FUNCTION(int, SDL_UpperBlitScaled,
                 (SDL_Surface * src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect),
                 (src, srcrect, dst, dstrect))
RUNTIME_FUNCTION(Uint32, SDL_MapRGB, (const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b), (format, r, g, b))
RUNTIME_FUNCTION(SDL_bool, SDL_IntersectRect, (const SDL_Rect* A, const SDL_Rect* B, SDL_Rect* result), (A, B, result))
// Events and keys.
RUNTIME_FUNCTION(void, SDL_PumpEvents, (void), ())
RUNTIME_FUNCTION(int, SDL_PeepEvents,
                 (SDL_Event * events, int numevents, SDL_eventaction action, Uint32 minType, Uint32 maxType),
                 (events, numevents, action, minType, maxType))
RUNTIME_FUNCTION(int, SDL_WaitEventTimeout, (SDL_Event * event, int timeout), (event, timeout))
RUNTIME_FUNCTION(void, SDL_StartTextInput, (void), ())
RUNTIME_FUNCTION(void, SDL_StopTextInput, (void), ())
// The clipboard and the primary selection, for pasting.
RUNTIME_FUNCTION(char*, SDL_GetClipboardText, (void), ())
RUNTIME_FUNCTION(char*, SDL_GetPrimarySelectionText, (void), ())
// Sound.
RUNTIME_FUNCTION(SDL_AudioDeviceID, SDL_OpenAudioDevice,
                 (const char* device, int iscapture, const SDL_AudioSpec* desired, SDL_AudioSpec* obtained,
                  int allowed_changes),
                 (device, iscapture, desired, obtained, allowed_changes))
RUNTIME_FUNCTION(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
RUNTIME_FUNCTION(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on))
RUNTIME_FUNCTION(int, SDL_QueueAudio, (SDL_AudioDeviceID dev, const void* data, Uint32 len), (dev, data, len))
RUNTIME_FUNCTION(Uint32, SDL_GetQueuedAudioSize, (SDL_AudioDeviceID dev), (dev))
