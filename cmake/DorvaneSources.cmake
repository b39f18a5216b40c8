# The sources of each library, listed by hand: a new file joins the library
# of its layer when it is added here.
#   dorvane_core      plain classes, QtCore only: alphabet, signal, sender,
#                     recording, keying, settings store, the session, text sources
#   dorvane_platform  what a render and a client need besides: the virtual
#                     output, local socket, the encoder and speech libraries
#                     (loaded at run time), the private modules' loader, and
#                     the feature flows over them (the session journal, the
#                     results announcer, the session's recorder)
#   dorvane_devices   PortAudio and the serial port, the sound backends' choice,
#                     the sound output's state (SoundOutputState), rig keying
#   dorvane_gui       forms and widgets (Qt Widgets), and the trainer that the
#                     main window shows (app/Trainer: its features made and wired)
#   dorvane-trainer   the program: the command line, a render, the client
#   libdorvane-window.so  the window's module, loaded by the program to open it
#   dorvane_progress  the session history (Qt SQL) and the progress window
#                     (Qt Charts): the module libdorvane-progress.so, loaded
#                     when first needed; tests link its objects in
set(DORVANE_CORE_SOURCES
  audio/LiveSource.h
  audio/WaveDevice.h
  audio/WindowMessage.h
  store/IniFile.h
  store/TrainerSettings.h
  store/IniFile.cpp
  store/TrainerSettings.cpp
  alphabet/CharacterTable.h
  alphabet/LearningOrder.h
  alphabet/MorseDefinitions.h
  alphabet/MorseEntry.h
  alphabet/CharacterTable.cpp
  alphabet/LearningOrder.cpp
  alphabet/MorseDefinitions.cpp
  signal/MixKernel.h
  signal/MorseCode.h
  signal/OutputMixer.h
  signal/OutputMixerDevice.h
  signal/RandomNumber.h
  signal/RandomStream.h
  signal/RuntimeRandom.h
  signal/SineToneCache.h
  signal/MorseCode.cpp
  signal/OutputMixer.cpp
  signal/OutputMixerDevice.cpp
  signal/RandomNumber.cpp
  signal/RuntimeRandom.cpp
  signal/SineToneCache.cpp
  sender/CWCharacterTable.h
  sender/CWMorseCode.h
  sender/InterferingStations.h
  sender/TCWSender.h
  sender/CWCharacterTable.cpp
  sender/CWMorseCode.cpp
  sender/InterferingStations.cpp
  sender/TCWSender.cpp
  keying/FistStatistics.h
  keying/IambicKeyer.h
  keying/KeyEdge.h
  keying/MorseCodebook.h
  keying/MorseDecoder.h
  keying/SendingPractice.h
  keying/Sidetone.h
  keying/FistStatistics.cpp
  keying/IambicKeyer.cpp
  keying/KeyEdge.cpp
  keying/MorseCodebook.cpp
  keying/MorseDecoder.cpp
  keying/SendingPractice.cpp
  keying/Sidetone.cpp
  recording/ByteSink.h
  recording/EncoderConfig.h
  recording/Mp3Encoder.h
  recording/Mp3Stretches.h
  recording/Mp3Tag.h
  recording/Mp3Target.h
  recording/RecordingName.h
  recording/RecordingTargets.h
  recording/RegularFile.h
  recording/WavFile.h
  recording/ByteSink.cpp
  recording/EncoderConfig.cpp
  recording/Mp3Stretches.cpp
  recording/Mp3Tag.cpp
  recording/Mp3Target.cpp
  recording/RecordingName.cpp
  recording/RecordingTargets.cpp
  recording/RegularFile.cpp
  recording/WavFile.cpp
  recording/WavHeader.h
  recording/WavHeader.cpp
  practice/CharacterWeights.h
  practice/CharacterWeights.cpp
  history/HistoryStore.h
  history/HistoryStore.cpp
  practice/RecognitionDrill.h
  practice/RecognitionDrill.cpp
  practice/DrillVoice.h
  practice/DrillVoice.cpp
  practice/DrillItems.h
  practice/DrillItems.cpp
  practice/DrillKinds.h
  session/CharacterPreview.h
  session/LessonSession.h
  session/LessonSettings.h
  session/SessionParameters.h
  session/SessionRecord.h
  session/SharedLesson.h
  session/SharedLesson.cpp
  session/LessonSettings.cpp
  session/CharacterPreview.cpp
  session/LessonSession.cpp
  session/LessonSessionCopyDisplay.cpp
  session/LessonSessionSendCycle.cpp
  sources/Cancellation.h
  sources/DropRule.h
  sources/PlainTextFile.h
  sources/ProgramFolder.h
  sources/SharedLessonPlayer.h
  sources/TextLoader.h
  sources/TextSources.h
  sources/WordList.h
  sources/DropRule.cpp
  sources/PlainTextFile.cpp
  sources/ProgramFolder.cpp
  sources/SharedLessonPlayer.cpp
  sources/TextLoader.cpp
  sources/TextSources.cpp
  sources/WordList.cpp
  app/CommandLine.h
  app/CommandLine.cpp
  about/AboutText.h
  about/AboutText.cpp
  progress/CopyScore.h
  progress/CopyScore.cpp
  progress/LessonAdvice.h
  progress/LessonAdvice.cpp
  progress/ResultSummary.h
  progress/ResultSummary.cpp
  platform/RigPortDevices.h
  platform/RigPortDevices.cpp)
set(DORVANE_PLATFORM_SOURCES
  platform/LocalControl.h
  platform/Mp3EncoderLibrary.h
  platform/PrivateModule.h
  platform/SignalWatcher.h
  platform/SoundBackend.h
  platform/SpeechOutput.h
  platform/VirtualOutput.h
  platform/LocalControl.cpp
  platform/Mp3EncoderLibrary.cpp
  platform/PrivateModule.cpp
  platform/SignalWatcher.cpp
  platform/SoundBackend.cpp
  platform/SpeechOutput.cpp
  platform/VirtualOutput.cpp
  progress/ProgressModule.h
  progress/ProgressModule.cpp
  progress/ResultsAnnouncer.h
  progress/ResultsAnnouncer.cpp
  progress/SessionJournal.h
  progress/SessionJournal.cpp
  recorder/SessionRecorder.h
  recorder/SessionRecorder.cpp)
set(DORVANE_DEVICES_SOURCES
  platform/PortAudioOutput.h
  platform/RigPort.h
  rig/RigKeying.h
  platform/SerialKeyInput.h
  platform/SerialPortList.h
  platform/WaveOut.h
  platform/PortAudioOutput.cpp
  platform/RigPort.cpp
  platform/SerialKeyInput.cpp
  platform/SerialLines.cpp
  platform/SerialPortList.cpp
  platform/WaveOut.cpp
  soundoutput/SoundOutputState.h
  soundoutput/SoundOutputState.cpp
  rig/RigKeying.cpp)
set(DORVANE_PROGRESS_SOURCES
  history/SessionHistory.h
  history/SessionHistory.cpp
  progress/TProgressForm.h
  progress/TProgressForm.cpp
  progress/TProgressFormSending.cpp
  progress/TProgressFormPractice.cpp
  progress/ProgressModuleEntry.cpp)
# The code of the lower libraries the module uses, compiled into it once more
# (position-independent) instead of being taken from the program.
set(DORVANE_PROGRESS_MODULE_CORE_SOURCES
  history/HistoryStore.cpp
  practice/CharacterWeights.cpp
  practice/DrillItems.cpp
  signal/RandomNumber.cpp
  signal/RuntimeRandom.cpp)
set(DORVANE_GUI_SOURCES
  widgets/AccessibleRoles.h
  widgets/BoldLabel.h
  widgets/CopyDisplay.h
  widgets/LessonCharactersLabel.h
  widgets/SteadyLabel.h
  widgets/TCopyLines.h
  widgets/TRadioGroup.h
  widgets/TWindowPlacement.h
  widgets/AccessibleRoles.cpp
  widgets/BoldLabel.cpp
  widgets/CopyDisplay.cpp
  widgets/LessonCharactersLabel.cpp
  widgets/SteadyLabel.cpp
  widgets/TCopyLines.cpp
  widgets/TRadioGroup.cpp
  widgets/TWindowPlacement.cpp
  alphabet/TDefineMorseForm.cpp
  alphabet/TDefineMorseForm.h
  recording/TMP3RecordingForm.cpp
  recording/TMP3RecordingForm.h
  settings/TConfigureForm.h
  settings/TRigPortPicker.h
  settings/TConfigureForm.cpp
  settings/TConfigureFormAccessibility.cpp
  settings/TConfigureFormSoundOutput.cpp
  settings/TRigPortPicker.cpp
  about/TAboutForm.cpp
  about/TAboutForm.h
  progress/TCheckCopyForm.h
  progress/TCheckCopyForm.cpp
  progress/TRecognitionForm.h
  progress/TRecognitionForm.cpp
  app/TDorvaneMainForm.h
  app/TFistChart.h
  app/TSendingPracticeForm.h
  app/Trainer.h
  app/TrainerServices.h
  app/Trainer.cpp
  app/TDorvaneMainForm.cpp
  app/TDorvaneMainFormLayout.cpp
  app/TDorvaneMainFormProgress.cpp
  app/TDorvaneMainFormSession.cpp
  app/TDorvaneMainFormTextSources.cpp
  app/TFistChart.cpp
  app/TSendingPracticeForm.cpp)
# The program itself, over dorvane_core and dorvane_platform only.
set(DORVANE_PROGRAM_SOURCES
  app/LessonRenderer.h
  app/TrainerClient.h
  app/WindowModule.h
  app/LessonRenderer.cpp
  app/WindowModule.cpp
  app/main.cpp)
# The window's module, over dorvane_gui.
set(DORVANE_WINDOW_MODULE_SOURCES
  app/TrainerClient.h
  app/WindowModule.h
  app/WindowModuleEntry.cpp)

function(dorvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()
