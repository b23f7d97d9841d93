// Speech on Windows: SAPI, the system's own voices, through COM. Lines are
// spoken asynchronously; stopping one purges what the voice is saying.
// SAPI can tell when a line ends only through a window's messages or an
// event, so while a line is being said the speaking thread asks it now and
// then; at rest nothing asks.
#include <windows.h>
#include <sapi.h>

#include <string>

#include "platform/speech_queue.h"

namespace kravalon {
namespace {

std::string hresult(HRESULT hr) {
  char text[16];
  wsprintfA(text, "0x%08lX", static_cast<unsigned long>(hr));
  return text;
}

std::wstring wide(const std::string& utf8) {
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
  return w;
}

template <class T>
void release(T*& p) {
  if (p) p->Release();
  p = nullptr;
}

class SapiVoice : public Voice {
 public:
  ~SapiVoice() override {
    if (voice_) voice_->Speak(nullptr, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr);
    release(voice_);
    if (com_) CoUninitialize();
  }

  std::optional<std::string> open() override {
    HRESULT hr = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(hr)) return "COM cannot start (" + hresult(hr) + ")";
    com_ = true;
    hr = CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                          reinterpret_cast<void**>(&voice_));
    if (FAILED(hr)) return "SAPI has no voice (" + hresult(hr) + ")";
    return std::nullopt;
  }

  // A voice of the language when the system has one; else the default
  // voice reads on, as a player with only that voice would want.
  bool setLang(Lang lang) override {
    // Windows' language ids: Czech 405; English as British 809, then American 409.
    const wchar_t* wanted[2] = {L"Language=405", nullptr};
    if (lang == Lang::En) wanted[0] = L"Language=809", wanted[1] = L"Language=409";
    ISpObjectTokenCategory* category = nullptr;
    if (FAILED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL,
                                IID_ISpObjectTokenCategory, reinterpret_cast<void**>(&category))))
      return true;
    if (SUCCEEDED(category->SetId(SPCAT_VOICES, FALSE))) {
      for (const wchar_t* attributes : wanted) {
        if (!attributes) break;
        IEnumSpObjectTokens* tokens = nullptr;
        ISpObjectToken* token = nullptr;
        bool set = SUCCEEDED(category->EnumTokens(attributes, nullptr, &tokens)) && tokens &&
                   tokens->Next(1, &token, nullptr) == S_OK && SUCCEEDED(voice_->SetVoice(token));
        release(token);
        release(tokens);
        if (set) break;
      }
    }
    release(category);
    return true;
  }

  bool start(const std::string& utf8) override {
    std::wstring text = wide(utf8);
    spoke_ = voice_->Speak(text.c_str(), SPF_ASYNC | SPF_IS_NOT_XML, nullptr);
    return SUCCEEDED(spoke_);
  }

  std::string lost() const override { return "the SAPI voice cannot speak (" + hresult(spoke_) + ")"; }

  void stop() override { voice_->Speak(nullptr, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr); }

  // S_FALSE: the time (none) ran out before the voice was done.
  bool speaking() override { return voice_->WaitUntilDone(0) == S_FALSE; }

  void onEnded(Ended, void*) override {}
  std::optional<std::chrono::milliseconds> askEvery() const override {
    return std::chrono::milliseconds(50);
  }

 private:
  bool com_ = false;
  HRESULT spoke_ = S_OK;
  ISpVoice* voice_ = nullptr;
};

}  // namespace

std::unique_ptr<Speech> openSpeech(Lang lang, SpeechComplaint complain) {
  return std::make_unique<SpeechThread>(std::make_unique<SapiVoice>(), lang, complain);
}

}  // namespace kravalon
