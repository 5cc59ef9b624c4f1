<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name></name>
    <message id="strtxtAddProjCategory_001">
        <source>Enter category name!</source>
        <translation>Wpisz nazwę kategorii!</translation>
    </message>
    <message id="strtxtAddProjCategory_002">
        <source>Enter pathname for storing projects!</source>
        <translation>Wskaż ścieżkę do zapisu projektów!</translation>
    </message>
    <message id="strtxtAddProjCategory_003">
        <source>Enter condition name!</source>
        <translation>Wpisz nazwę warunku!</translation>
    </message>
    <message id="strtxtAddProject_000">
        <source>Select category!</source>
        <translation>Wybierz kategorię!</translation>
    </message>
    <message id="strtxtFormAddProjectCategory">
        <source>Select folder to save projects. </source>
        <translation>Wybierz folder do zapisu projektów. </translation>
    </message>
    <message id="strtxtManaggerProjects_000">
        <source>Project file with %1 path cannot be found.</source>
        <translation>Nie można odnaleźć pliku projektu o ścieżce %1.</translation>
    </message>
    <message id="strtxtFormProjects_001">
        <source>Select (%1) file folder with data recorded from VKT</source>
        <translation>Wybierz folder z plikami (%1) z danymi zarejestrowanymi przez VKT</translation>
    </message>
    <message id="strtxtFormProjects_002">
        <source>No %1 files found in the specified folder!</source>
        <translation>We wskazanym folderze nie znaleziono plików %1!</translation>
    </message>
    <message id="strtxtFormProjects_003">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="strtxtFormProjects_004">
        <source>Select data frame excerpt to assign a new condition.</source>
        <translation>Zaznacz fragment ramki danych, aby przypisać nowy warunek.</translation>
    </message>
    <message id="strtxtFormProjects_005">
        <source>No conditions found! Assign condition to save project. </source>
        <translation>Brak warunków! Przypisz warunek, aby zapisać projekt. </translation>
    </message>
    <message id="strtxtFormProjects_006">
        <source>Creating new project requires data from VKT recorder. If such data is available to read you can continue. Do you want to continue?</source>
        <translation>Utworzenie nowego projektu wymaga danych z rejestratora VKT. Jeśli takie dane są dostępne do odczytu, możesz kontynuować. Czy chcesz kontynuować?</translation>
    </message>
    <message id="strtxtFormProjects_007">
        <source>No condition selected!</source>
        <translation>Nie wybrano warunku!</translation>
    </message>
    <message id="strtxtFormProjects_008">
        <source>Data frame change deletes all created conditions. Do you want to continue?</source>
        <translation>Zmiana ramki danych usunie wszystkie utworzone warunki. Czy chcesz kontynuować?</translation>
    </message>
    <message id="strtxtFormProjects_009">
        <source>Number of frames: %1</source>
        <translation>Liczba ramek: %1</translation>
    </message>
    <message id="strtxtFormProjects_010">
        <source>Active data frame: %1</source>
        <translation>Aktywna ramka danych: %1</translation>
    </message>
    <message id="strtxtFormProjects_011">
        <source> Project has been modified. Do you want to save it?</source>
        <translation> Projekt został zmieniony. Czy chcesz go zapisać?</translation>
    </message>
    <message id="strtxtFormMainVKT_001">
        <source>No project selected! By a single click mark project from the list above or double click on a given project.</source>
        <translation>Nie wybrano projektu! Zaznacz projekt na liście powyżej pojedynczym kliknięciem lub kliknij go dwukrotnie.</translation>
    </message>
    <message id="strtxtFormMainVKT_002">
        <source>Project &quot;%1&quot; already exists in the system.</source>
        <translation>Projekt &quot;%1&quot; już istnieje w systemie.</translation>
    </message>
    <message id="strtxtFormMainVKT_003">
        <source>Project&apos;s  catalog is not assigned to any category. Select category and assign the project.</source>
        <translation>Katalog projektu nie jest przypisany do żadnej kategorii. Wybierz kategorię i przypisz do niej projekt.</translation>
    </message>
    <message id="strtxtFormMainVKT_004">
        <source>No project found to read data. Do you want to create a new project or import the existing one?</source>
        <translation>Nie znaleziono projektu do odczytu danych. Czy chcesz utworzyć nowy projekt lub zaimportować istniejący?</translation>
    </message>
    <message id="strtxtFormMainVKT_005">
        <source>To enable online support download TeamViewer app - Quick Support. Do you want to download TeamViewer?</source>
        <translation>Aby skorzystać ze zdalnej pomocy, pobierz aplikację TeamViewer QuickSupport. Czy chcesz pobrać TeamViewer?</translation>
    </message>
    <message id="strtxtFormMainVKT_006">
        <source>No project selected! By a single click mark project from the list above. </source>
        <translation>Nie wybrano projektu! Zaznacz projekt na liście powyżej pojedynczym kliknięciem. </translation>
    </message>
    <message id="strtxtFormMainVKT_007">
        <source>Select category for imported projects</source>
        <translation>Wybierz kategorię dla importowanych projektów</translation>
    </message>
    <message id="strtxtFormMainVKT_008">
        <source>Select a destination folder</source>
        <translation>Wybierz folder docelowy</translation>
    </message>
    <message id="strtxtFormMainVKT_009">
        <source>Export was selected for a given category.  All projects assign to this category will be exported. Do you want to continue?</source>
        <translation>Wybrano eksport całej kategorii. Wszystkie projekty przypisane do tej kategorii zostaną wyeksportowane. Czy chcesz kontynuować?</translation>
    </message>
    <message id="strtxtFormMainVKT_010">
        <source>No category selected! From the list below select the category you want to delete.</source>
        <translation>Nie wybrano kategorii! Wybierz z listy poniżej kategorię, którą chcesz usunąć.</translation>
    </message>
    <message id="strtxtFormMainVKT_011">
        <source>No category selected! From the list below select the category you want to delete.</source>
        <translation>Nie wybrano kategorii! Wybierz z listy poniżej kategorię, którą chcesz usunąć.</translation>
    </message>
    <message id="strtxtFormMainVKT_012">
        <source>Deleting &quot;%1&quot; category will cause permanent removal of all projets assigned to this category and there will be no further option to recover them back. Do you want to continue?</source>
        <translation>Usunięcie kategorii &quot;%1&quot; spowoduje trwałe usunięcie wszystkich przypisanych do niej projektów bez możliwości ich odzyskania. Czy chcesz kontynuować?</translation>
    </message>
    <message id="strtxtFormMainVKT_013">
        <source>No project selected! From the list below select the project you want to delete.</source>
        <translation>Nie wybrano projektu! Wybierz z listy poniżej projekt, który chcesz usunąć.</translation>
    </message>
    <message id="strtxtFormMainVKT_014">
        <source>Performing this action will cause permanent removal of &quot;%1&quot; project and there will be no further option to recover it back. Do you want to continue?</source>
        <translation>Ta operacja spowoduje trwałe usunięcie projektu &quot;%1&quot; bez możliwości jego odzyskania. Czy chcesz kontynuować?</translation>
    </message>
    <message id="strtxtFormMainVKT_015">
        <source>Before deleting, program has to first close all open windows. Do you want to continue?</source>
        <translation>Przed usunięciem program musi zamknąć wszystkie otwarte okna. Czy chcesz kontynuować?</translation>
    </message>
    <message id="strtxtData_001">
        <source>Number of records </source>
        <translation>Liczba rekordów </translation>
    </message>
    <message id="strtxtData_002">
        <source>Invalid number </source>
        <translation>Nieprawidłowa liczba </translation>
    </message>
    <message id="strtxtData_003">
        <source>An error occurred while downloading the data! </source>
        <translation>Podczas pobierania danych wystąpił błąd! </translation>
    </message>
    <message id="strtxtFormData_001">
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message id="strtxtFormData_002">
        <source>Id</source>
        <translation>Lp.</translation>
    </message>
    <message id="strtxtFormData_003">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="strtxtFormData_004">
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message id="strtxtFormData_005">
        <source>Data [HEX]</source>
        <translation>Dane [HEX]</translation>
    </message>
    <message id="strtxtFormInfo_001">
        <source>Saving data...</source>
        <translation>Zapisywanie danych...</translation>
    </message>
    <message id="strtxtFormInfo_002">
        <source>Reading data...</source>
        <translation>Odczyt danych...</translation>
    </message>
    <message id="strtxtFormInfo_003">
        <source>Invalid address in the field &quot;%1&quot;!</source>
        <translation>Nieprawidłowy adres w polu &quot;%1&quot;!</translation>
    </message>
    <message id="strtxtFormAppMesssages_001">
        <source>Error...</source>
        <translation>Błąd...</translation>
    </message>
    <message id="strtxtFormAppMesssages_002">
        <source>Information...</source>
        <translation>Informacja...</translation>
    </message>
    <message id="strtxtFormAppMesssages_003">
        <source>Question...</source>
        <translation>Pytanie...</translation>
    </message>
    <message id="strtxtFormAppMesssages_004">
        <source>Warning...</source>
        <translation>Ostrzeżenie...</translation>
    </message>
    <message id="strtxtFormChart_001">
        <source>&quot;%1&quot; parameter contains non numeric data values  - they were ommitted in chart. </source>
        <translation>Parametr &quot;%1&quot; zawiera wartości nienumeryczne - pominięto je na wykresie. </translation>
    </message>
    <message id="strtxtFormDeviceConfig_001">
        <source>Lost connection with device</source>
        <translation>Utracono połączenie z urządzeniem</translation>
    </message>
    <message id="strtxtFormDeviceConfig_002">
        <source>No serial ports found!</source>
        <translation>Nie znaleziono portów szeregowych!</translation>
    </message>
    <message id="strtxtFormDeviceConfig_003">
        <source>Recovering default settings will cause permanent removal of current configuration. Do you want to continue?</source>
        <translation>Przywrócenie ustawień domyślnych trwale usunie bieżącą konfigurację. Czy chcesz kontynuować?</translation>
    </message>
    <message id="strtxtFrameConfig_001">
        <source>0 = unlimited time</source>
        <translation>0 = czas nieograniczony</translation>
    </message>
    <message id="strtxtFrameConfig_002">
        <source>Largest number of bytes in one data frame; when it is reached, the frame ends.</source>
        <translation>Największa liczba bajtów w jednej ramce danych; po jej osiągnięciu ramka zostaje zamknięta.</translation>
    </message>
    <message id="strtxtFrameConfig_003">
        <source>Time without a new byte after which the data frame ends.</source>
        <translation>Czas bez nowego bajtu, po którym ramka danych zostaje zamknięta.</translation>
    </message>
    <message id="strtxtFrameConfig_004">
        <source>First byte that ends a data frame [HEX].</source>
        <translation>Pierwszy bajt kończący ramkę danych [HEX].</translation>
    </message>
    <message id="strtxtFrameConfig_005">
        <source>If [00] appears device will skip condition.</source>
        <translation>Wartość [00] oznacza, że rejestrator pominie ten warunek.</translation>
    </message>
    <message id="strtxtFrameConfig_006">
        <source>Second byte that ends a data frame [HEX]; used only when the first one is set.</source>
        <translation>Drugi bajt kończący ramkę danych [HEX]; używany tylko wtedy, gdy ustawiono pierwszy.</translation>
    </message>
    <message id="strtxtFrameConfig_007">
        <source>When a data file reaches this size, the recorder starts a new file.</source>
        <translation>Gdy plik danych osiągnie ten rozmiar, rejestrator zakłada nowy plik.</translation>
    </message>
    <message id="strtxtFrameConfig_008">
        <source>How often the LED blinks to show that the recorder works properly.</source>
        <translation>Jak często dioda LED mruga, sygnalizując poprawną pracę rejestratora.</translation>
    </message>
    <message id="strtxtFrameConfig_009">
        <source>How long the LED lights after a data frame has been received.</source>
        <translation>Jak długo dioda LED świeci po odebraniu ramki danych.</translation>
    </message>
    <message id="strtxtFrameConfig_010">
        <source>Continuous recording stores every received frame; recording on request stores frames only after a request.</source>
        <translation>Rejestracja ciągła zapisuje każdą odebraną ramkę; rejestracja na żądanie zapisuje ramki tylko po żądaniu.</translation>
    </message>
    <message id="strtxtFrameConfig_013">
        <source>Data frame is too large to be sent!</source>
        <translation>Ramka danych jest zbyt duża, aby ją wysłać!</translation>
    </message>
    <message id="strtxtFrameConfig_014">
        <source>Interval at which the request frame is sent to the scale.</source>
        <translation>Odstęp czasu, co jaki ramka żądania jest wysyłana do wagi.</translation>
    </message>
    <message id="strtxtFrameConfig_015">
        <source>Pause between two copies of the data to a USB key.</source>
        <translation>Przerwa między kolejnymi kopiowaniami danych na pamięć USB.</translation>
    </message>
    <message id="strtxtFrameConfig_016">
        <source>Bytes sent to the scale as a request, in HEX separated by commas (e.g. 53,0D,0A).</source>
        <translation>Bajty wysyłane do wagi jako żądanie, w HEX rozdzielone przecinkami (np. 53,0D,0A).</translation>
    </message>
    <message id="strtxtFrameConfig_017">
        <source>How long the LED lights after data has been saved.</source>
        <translation>Jak długo dioda LED świeci po zapisaniu danych.</translation>
    </message>
    <message id="strtxtManagerDevSettings_000">
        <source>Communication port (RS 232 ) settings to record data</source>
        <translation>Ustawienia portu komunikacyjnego (RS 232) do rejestracji danych</translation>
    </message>
    <message id="strtxtManagerDevSettings_001">
        <source>Baud rate</source>
        <translation>Prędkość transmisji</translation>
    </message>
    <message id="strtxtManagerDevSettings_002">
        <source>Stop bits</source>
        <translation>Bity stopu</translation>
    </message>
    <message id="strtxtManagerDevSettings_003">
        <source>Data frame end conditions</source>
        <translation>Warunki końca ramki danych</translation>
    </message>
    <message id="strtxtManagerDevSettings_004">
        <source>Maxiumum amount of data</source>
        <translation>Maksymalna ilość danych</translation>
    </message>
    <message id="strtxtManagerDevSettings_005">
        <source>Time out</source>
        <translation>Limit czasu</translation>
    </message>
    <message id="strtxtManagerDevSettings_006">
        <source>End of data frame symbol - first (L)</source>
        <translation>Znak końca ramki danych - pierwszy (L)</translation>
    </message>
    <message id="strtxtManagerDevSettings_007">
        <source>End of data frame symbol - second (H)</source>
        <translation>Znak końca ramki danych - drugi (H)</translation>
    </message>
    <message id="strtxtManagerDevSettings_008">
        <source>Saving data...</source>
        <translation>Zapis danych</translation>
    </message>
    <message id="strtxtManagerDevSettings_009">
        <source>Maximum file size</source>
        <translation>Maksymalny rozmiar pliku</translation>
    </message>
    <message id="strtxtManagerDevSettings_010">
        <source>Memory data</source>
        <translation>Data i godzina rejestratora</translation>
    </message>
    <message id="strtxtManagerDevSettings_011">
        <source>File number</source>
        <translation>Numer pliku</translation>
    </message>
    <message id="strtxtManagerDevSettings_012">
        <source>LED diode parameters</source>
        <translation>Parametry diody LED</translation>
    </message>
    <message id="strtxtManagerDevSettings_013">
        <source>Data reception</source>
        <translation>Odbiór danych</translation>
    </message>
    <message id="strtxtManagerDevSettings_014">
        <source>Proper functioning</source>
        <translation>Poprawna praca</translation>
    </message>
    <message id="strtxtManagerDevSettings_015">
        <source>Working mode</source>
        <translation>Tryb pracy</translation>
    </message>
    <message id="strtxtManagerDevSettings_016">
        <source>Working modes</source>
        <translation>Tryby pracy</translation>
    </message>
    <message id="strtxtManagerDevSettings_017">
        <source>VKT - information</source>
        <translation>VKT - informacje</translation>
    </message>
    <message id="strtxtManagerDevSettings_018">
        <source>Program ID</source>
        <translation>ID programu</translation>
    </message>
    <message id="strtxtManagerDevSettings_019">
        <source>Program info</source>
        <translation>Informacje o programie</translation>
    </message>
    <message id="strtxtManagerDevSettings_020">
        <source>Program - firmware</source>
        <translation>Program - firmware</translation>
    </message>
    <message id="strtxtManagerDevSettings_021">
        <source>Bootloader ID</source>
        <translation>ID bootloadera</translation>
    </message>
    <message id="strtxtManagerDevSettings_022">
        <source>Bootloader Info</source>
        <translation>Informacje o bootloaderze</translation>
    </message>
    <message id="strtxtManagerDevSettings_023">
        <source>Bootloader - firmware</source>
        <translation>Bootloader - firmware</translation>
    </message>
    <message id="strtxtManagerDevSettings_024">
        <source>Producer serial number</source>
        <translation>Numer seryjny producenta</translation>
    </message>
    <message id="strtxtManagerDevSettings_025">
        <source>Outputs control</source>
        <translation>Sterowanie wyjściami</translation>
    </message>
    <message id="strtxtManagerDevSettings_026">
        <source>Activating output no. 1</source>
        <translation>Załączenie wyjścia nr 1</translation>
    </message>
    <message id="strtxtManagerDevSettings_027">
        <source>Deactivating output no. 1</source>
        <translation>Wyłączenie wyjścia nr 1</translation>
    </message>
    <message id="strtxtManagerDevSettings_028">
        <source>Running time of outout no. 1</source>
        <translation>Czas załączenia wyjścia nr 1</translation>
    </message>
    <message id="strtxtManagerDevSettings_029">
        <source>Activating output no. 2</source>
        <translation>Załączenie wyjścia nr 2</translation>
    </message>
    <message id="strtxtManagerDevSettings_030">
        <source>Dectivating output no. 2</source>
        <translation>Wyłączenie wyjścia nr 2</translation>
    </message>
    <message id="strtxtManagerDevSettings_031">
        <source>Running time of outout no. 2</source>
        <translation>Czas załączenia wyjścia nr 2</translation>
    </message>
    <message id="strtxtManagerDevSettings_032">
        <source>Actions activating input no. 1</source>
        <translation>Zdarzenia załączające wyjście nr 1</translation>
    </message>
    <message id="strtxtManagerDevSettings_033">
        <source>Actions deactivating input no. 1</source>
        <translation>Zdarzenia wyłączające wyjście nr 1</translation>
    </message>
    <message id="strtxtManagerDevSettings_034">
        <source>Actions activating input no. 2</source>
        <translation>Zdarzenia załączające wyjście nr 2</translation>
    </message>
    <message id="strtxtManagerDevSettings_035">
        <source>Actions deactivating input no. 2</source>
        <translation>Zdarzenia wyłączające wyjście nr 2</translation>
    </message>
    <message id="strtxtManagerDevSettings_036">
        <source>Configuring OUT1 output</source>
        <translation>Konfiguracja wyjścia OUT1</translation>
    </message>
    <message id="strtxtManagerDevSettings_037">
        <source>Configuring OUT2 output</source>
        <translation>Konfiguracja wyjścia OUT2</translation>
    </message>
    <message id="strtxtManagerDevSettings_038">
        <source>Additinal</source>
        <translation>Dodatkowe</translation>
    </message>
    <message id="strtxtManagerDevSettings_039">
        <source>Break in recording</source>
        <translation>Przerwa w rejestracji</translation>
    </message>
    <message id="strtxtManagerDevSettings_040">
        <source>Recording with time interval</source>
        <translation>Rejestracja w odstępach czasu</translation>
    </message>
    <message id="strtxtManagerDevSettings_041">
        <source>Request to be send</source>
        <translation>Żądanie do wysłania</translation>
    </message>
    <message id="strtxtManagerDevSettings_042">
        <source>Time interval</source>
        <translation>Odstęp czasu</translation>
    </message>
    <message id="strtxtManagerDevSettings_043">
        <source>Data frame with request [HEX]</source>
        <translation>Ramka danych z żądaniem [HEX]</translation>
    </message>
    <message id="strtxtManagerDevSettings_044">
        <source>0: scanf</source>
        <translation>0: scanf</translation>
    </message>
    <message id="strtxtManagerDevSettings_045">
        <source>Received data frames (RAW)</source>
        <translation>Odebrane ramki danych (RAW)</translation>
    </message>
    <message id="strtxtManagerDevSettings_046">
        <source>Displaying scale reading </source>
        <translation>Wskazanie wagi </translation>
    </message>
    <message id="strtxtManagerDevSettings_047">
        <source>Recording vehicle crossing a scale</source>
        <translation>Rejestracja przejazdu pojazdu przez wagę</translation>
    </message>
    <message id="strtxtManagerDevSettings_048">
        <source>Recording the crossing</source>
        <translation>Rejestracja przejazdu</translation>
    </message>
    <message id="strtxtManagerDevSettings_049">
        <source>Data frame condition - data frame beginning </source>
        <translation>Warunek ramki danych - początek ramki </translation>
    </message>
    <message id="strtxtManagerDevSettings_050">
        <source>Data frame condition - data frame end</source>
        <translation>Warunek ramki danych - koniec ramki</translation>
    </message>
    <message id="strtxtManagerDevSettings_051">
        <source>Decoding method</source>
        <translation>Metoda dekodowania</translation>
    </message>
    <message id="strtxtManagerDevSettings_052">
        <source>Decoding format</source>
        <translation>Format dekodowania</translation>
    </message>
    <message id="strtxtManagerDevSettings_053">
        <source>Weight value multiplier</source>
        <translation>Mnożnik wartości masy</translation>
    </message>
    <message id="strtxtManagerDevSettings_054">
        <source>Save to a file - item type</source>
        <translation>Zapis do pliku - rodzaj rekordu</translation>
    </message>
    <message id="strtxtManagerDevSettings_055">
        <source>Save to a file - further options</source>
        <translation>Zapis do pliku - opcje dodatkowe</translation>
    </message>
    <message id="strtxtManagerDevSettings_056">
        <source>Minimum reading </source>
        <translation>Minimalne wskazanie </translation>
    </message>
    <message id="strtxtManagerDevSettings_057">
        <source>Stability - time</source>
        <translation>Stabilność - czas</translation>
    </message>
    <message id="strtxtManagerDevSettings_058">
        <source>Stability - number of frames</source>
        <translation>Stabilność - liczba ramek</translation>
    </message>
    <message id="strtxtManagerDevSettings_059">
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message id="strtxtManagerDevSettings_060">
        <source>Activating while reading </source>
        <translation>Załączenie przy wskazaniu </translation>
    </message>
    <message id="strtxtManagerDevSettings_061">
        <source>Deactivation when going below/descend</source>
        <translation>Wyłączenie po spadku poniżej</translation>
    </message>
    <message id="strtxtManagerDevSettings_062">
        <source>Minimum frame capacity</source>
        <translation>Minimalna długość ramki</translation>
    </message>
    <message id="strtxtManagerDevSettings_063">
        <source>Bytes to be deleted from the beginning of a data frame</source>
        <translation>Bajty do usunięcia z początku ramki danych</translation>
    </message>
    <message id="strtxtManagerDevSettings_064">
        <source>Bytes to be deleted from the end of a data frame</source>
        <translation>Bajty do usunięcia z końca ramki danych</translation>
    </message>
    <message id="strtxtManagerDevSettings_065">
        <source>Data save</source>
        <translation>Zapis danych</translation>
    </message>
    <message id="strtxtManagerDevSettings_067">
        <source>Min mass between stable</source>
        <translation>Min. masa między odczytami stabilnymi</translation>
    </message>
    <message id="strtxtManagerDevSettings_068">
        <source>Additional COM Port</source>
        <translation>Dodatkowy port COM</translation>
    </message>
    <message id="strtxtManagerDevSettings_069">
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message id="strtxtManagerDevSettings_070">
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
    <message id="strtxtManagerDevSettings_071">
        <source>Mask</source>
        <translation>Maska</translation>
    </message>
    <message id="strtxtManagerDevSettings_072">
        <source>Gate </source>
        <translation>Brama </translation>
    </message>
    <message id="strtxtManagerDevSettings_073">
        <source>TCP Port </source>
        <translation>Port TCP </translation>
    </message>
    <message id="strtxtVKTConfig_000">
        <source>Lack of action</source>
        <translation>Brak akcji</translation>
    </message>
    <message id="strtxtVKTConfig_001">
        <source>Reception of data frame</source>
        <translation>Odbiór ramki danych</translation>
    </message>
    <message id="strtxtVKTConfig_002">
        <source>Reception of bite</source>
        <translation>Odbiór bajtu</translation>
    </message>
    <message id="strtxtVKTConfig_003">
        <source>Recording data on SD card - start</source>
        <translation>Zapis danych na karcie SD - start</translation>
    </message>
    <message id="strtxtVKTConfig_004">
        <source>Recording data on SD card - stop</source>
        <translation>Zapis danych na karcie SD - stop</translation>
    </message>
    <message id="strtxtVKTConfig_005">
        <source>Transfering data to USB key - start</source>
        <translation>Kopiowanie danych na pamięć USB - start</translation>
    </message>
    <message id="strtxtVKTConfig_006">
        <source>Transfering data to USB key - stop</source>
        <translation>Kopiowanie danych na pamięć USB - stop</translation>
    </message>
    <message id="strtxtVKTConfig_007">
        <source>Setting data frame reception symbol when pressing the button</source>
        <translation>Ustawienie znacznika odbioru ramki danych po naciśnięciu przycisku</translation>
    </message>
    <message id="strtxtVKTConfig_008">
        <source>Setting the symbol - new data frame ready to be ransfered to USB</source>
        <translation>Ustawienie znacznika - nowa ramka danych gotowa do przeniesienia na USB</translation>
    </message>
    <message id="strtxtVKTConfig_009">
        <source>Deleting the symbol - new data frame ready to be transfered to USB</source>
        <translation>Skasowanie znacznika - nowa ramka danych gotowa do przeniesienia na USB</translation>
    </message>
    <message id="strtxtVKTConfig_010">
        <source>1st working mode - continuous recording </source>
        <translation>1. tryb pracy - rejestracja ciągła </translation>
    </message>
    <message id="strtxtVKTConfig_011">
        <source>2nd working mode - recording on request/demand</source>
        <translation>2. tryb pracy - rejestracja na żądanie</translation>
    </message>
    <message id="strtxtVKTConfig_012">
        <source>Lack of options</source>
        <translation>Brak opcji</translation>
    </message>
    <message id="strtxtVKTConfig_013">
        <source>Save all decoded data frames</source>
        <translation>Zapisuj wszystkie zdekodowane ramki danych</translation>
    </message>
    <message id="strtxtVKTConfig_014">
        <source>Always anotate RAW data </source>
        <translation>Zawsze dopisuj dane RAW </translation>
    </message>
    <message id="strtxtVKTConfig_015">
        <source>Save RAW if decoding has failed</source>
        <translation>Zapisuj RAW, gdy dekodowanie się nie powiodło</translation>
    </message>
    <message id="strtxtVKTConfig_016">
        <source>Do not interrupt work/action when alarm is on </source>
        <translation>Nie przerywaj pracy przy włączonym alarmie </translation>
    </message>
    <message id="strtxtVKTConfig_017">
        <source>False</source>
        <translation>Fałsz</translation>
    </message>
    <message id="strtxtVKTConfig_018">
        <source>True</source>
        <translation>Prawda</translation>
    </message>
    <message id="strtxtVKTConfig_019">
        <source>Recording the crossing: receiving proper scale reading</source>
        <translation>Rejestracja przejazdu: odebranie poprawnego wskazania wagi</translation>
    </message>
    <message id="strtxtVKTConfig_020">
        <source>Recording the crossing: marking reading as stable </source>
        <translation>Rejestracja przejazdu: oznaczenie wskazania jako stabilnego </translation>
    </message>
    <message id="strtxtVKTConfig_021">
        <source>Recording the crossing: exceedig the minimum value</source>
        <translation>Rejestracja przejazdu: przekroczenie wartości minimalnej</translation>
    </message>
    <message id="strtxtVKTConfig_022">
        <source>Recording the crossing: going below the minimum value</source>
        <translation>Rejestracja przejazdu: spadek poniżej wartości minimalnej</translation>
    </message>
    <message id="strtxtVKTConfig_023">
        <source>Recoridng the crossing: activating the alarm</source>
        <translation>Rejestracja przejazdu: załączenie alarmu</translation>
    </message>
    <message id="strtxtVKTConfig_024">
        <source>Recording the crossing: deactivating the alarm </source>
        <translation>Rejestracja przejazdu: wyłączenie alarmu </translation>
    </message>
    <message id="strtxtVKTConfig_025">
        <source>Save first stable mass</source>
        <translation>Zapisuj pierwszą stabilną masę</translation>
    </message>
    <message id="strtxtVKTConfig_026">
        <source>Save all stable mass</source>
        <translation>Zapisuj wszystkie stabilne masy</translation>
    </message>
    <message id="strtxtVKTConfig_027">
        <source>Inactive</source>
        <translation>Nieaktywny</translation>
    </message>
    <message id="strtxtVKTConfig_028">
        <source>Active</source>
        <translation>Aktywny</translation>
    </message>
    <message>
        <source>The table could not be written to %1: %2</source>
        <translation>Nie można zapisać tabeli do %1: %2</translation>
    </message>
    <message>
        <source>The spreadsheet %1 could not be written: %2</source>
        <translation>Nie można zapisać arkusza %1: %2</translation>
    </message>
    <message>
        <source>The spreadsheet %1 could not be written: no room for its data</source>
        <translation>Nie można zapisać arkusza %1: brak miejsca na dane</translation>
    </message>
    <message>
        <source>%1: the table can be written as txt, csv or xlsx only.</source>
        <translation>%1: tabelę można zapisać tylko jako txt, csv lub xlsx.</translation>
    </message>
    <message>
        <source>The table could not be written to stdout.</source>
        <translation>Nie można zapisać tabeli na standardowe wyjście.</translation>
    </message>
    <message>
        <source>The spreadsheet %1 could not be written.</source>
        <translation>Nie można zapisać arkusza %1.</translation>
    </message>
    <message>
        <source>The table could not be written.</source>
        <translation>Nie można zapisać tabeli.</translation>
    </message>
    <message>
        <source>A spreadsheet can only be written to a file.</source>
        <translation>Arkusz można zapisać tylko do pliku.</translation>
    </message>
</context>
<context>
    <name>TConfParameters</name>
    <message>
        <source>There is no such parameter.</source>
        <translation>Nie ma takiego parametru.</translation>
    </message>
    <message>
        <source>%1: this parameter cannot be changed now.</source>
        <translation>%1: tego parametru nie można teraz zmienić.</translation>
    </message>
    <message>
        <source>%1: no such value.</source>
        <translation>%1: nie ma takiej wartości.</translation>
    </message>
    <message>
        <source>%1: the value is not a valid number.</source>
        <translation>%1: wartość nie jest poprawną liczbą.</translation>
    </message>
    <message>
        <source>%1: the value is out of range.</source>
        <translation>%1: wartość jest poza dozwolonym zakresem.</translation>
    </message>
</context>
<context>
    <name>TConfWrite</name>
    <message>
        <source>An error occurred while writing the settings! Try writing them again.</source>
        <translation>Podczas zapisu ustawień wystąpił błąd! Ponów próbę zapisu.</translation>
    </message>
</context>
<context>
    <name>TConfigurationWrite</name>
    <message>
        <source>This recorder&apos;s firmware version cannot be configured by this program. Nothing was sent.</source>
        <translation>Tej wersji oprogramowania rejestratora nie można konfigurować tym programem. Nic nie zostało wysłane.</translation>
    </message>
</context>
<context>
    <name>TFileCheck</name>
    <message>
        <source>The file %1 was refused: %2 holds &quot;%3&quot;, which is not a number from %4 to %5.</source>
        <translation>Plik %1 został odrzucony: %2 zawiera &quot;%3&quot;, co nie jest liczbą od %4 do %5.</translation>
    </message>
    <message>
        <source>The file %1 was refused: its root element is &lt;%2&gt;, not &lt;CONFIGURATION&gt;.</source>
        <translation>Plik %1 został odrzucony: jego elementem głównym jest &lt;%2&gt;, a nie &lt;CONFIGURATION&gt;.</translation>
    </message>
    <message>
        <source>The file %1 was refused: it holds the unknown group &lt;%2&gt;.</source>
        <translation>Plik %1 został odrzucony: zawiera nieznaną grupę &lt;%2&gt;.</translation>
    </message>
    <message>
        <source>The file %1 was refused: it holds none of the groups %2.</source>
        <translation>Plik %1 został odrzucony: nie zawiera żadnej z grup %2.</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About program</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>Zbudowano %1</translation>
    </message>
    <message>
        <source>Qt version %1</source>
        <translation>Wersja Qt %1</translation>
    </message>
</context>
<context>
    <name>TFormAddProject</name>
    <message>
        <source>Save project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nazwa projektu</translation>
    </message>
    <message>
        <source>Add new category (F1)</source>
        <translation>Dodaj nową kategorię (F1)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Save category</source>
        <translation>Zapisz kategorię</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Enter project name!</source>
        <translation>Podaj nazwę projektu!</translation>
    </message>
</context>
<context>
    <name>TFormAppMessages</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>TFormChart</name>
    <message>
        <source>The picture could not be saved to %1: %2</source>
        <translation>Nie udało się zapisać obrazu do %1: %2</translation>
    </message>
    <message>
        <source>the picture was not written</source>
        <translation>obraz nie został zapisany</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom in a chart</source>
        <translation>Powiększ wykres</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom out a chart</source>
        <translation>Pomniejsz wykres</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Show all </source>
        <translation>Pokaż wszystko </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation>Zapisz wykres jako obraz</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Wartości</translation>
    </message>
    <message>
        <source>Data rejestracji </source>
        <translation>Data rejestracji </translation>
    </message>
    <message>
        <source>Save the chart</source>
        <translation>Zapisz wykres</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>Pliki bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Obrazy PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>TFormComPortSettings</name>
    <message>
        <source>COM port</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Prędkość transmisji</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bity stopu</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>Port TCP</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>TCP connection</source>
        <translation>Połączenie TCP</translation>
    </message>
</context>
<context>
    <name>TFormCustomCondition</name>
    <message>
        <source>Custom condition</source>
        <translation>Warunek niestandardowy</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Start byte</source>
        <translation>Bajt początkowy</translation>
    </message>
    <message>
        <source>Enter the start byte</source>
        <translation>Podaj bajt początkowy</translation>
    </message>
    <message>
        <source>From the beginning the data frame</source>
        <translation>Od początku ramki danych</translation>
    </message>
    <message>
        <source>End byte</source>
        <translation>Bajt końcowy</translation>
    </message>
    <message>
        <source>Enter the end byte</source>
        <translation>Podaj bajt końcowy</translation>
    </message>
    <message>
        <source>To the end data frame</source>
        <translation>Do końca ramki danych</translation>
    </message>
    <message>
        <source>Character code</source>
        <translation>Kod znaków</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The start byte must not lie above the end byte.</source>
        <translation>Bajt początkowy nie może być większy od bajtu końcowego.</translation>
    </message>
</context>
<context>
    <name>TFormData</name>
    <message>
        <source>Managing data</source>
        <translation>Zarządzanie danymi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Select folder with *.vkt files</source>
        <translation>Wybierz folder z plikami *.vkt</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Zapisz </translation>
    </message>
    <message>
        <source>Save data</source>
        <translation>Zapisz dane</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Wykres</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Download data</source>
        <translation>Pobierz dane</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Podziel dane</source>
        <translation>Podziel dane</translation>
    </message>
    <message>
        <source>Brak rekordów</source>
        <translation>Brak rekordów</translation>
    </message>
    <message>
        <source>Data saving...</source>
        <translation>Zapis danych...</translation>
    </message>
    <message>
        <source>Txt (*.txt)</source>
        <translation>Txt (*.txt)</translation>
    </message>
    <message>
        <source>Csv (*.csv)</source>
        <translation>Csv (*.csv)</translation>
    </message>
    <message>
        <source>Excel (*.xlsx)</source>
        <translation>Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Nothing was saved: &quot;%1&quot; is not a name of a Txt, Csv or Excel (*.xlsx) file.</source>
        <translation>Nic nie zapisano: &quot;%1&quot; nie jest nazwą pliku Txt, Csv ani Excel (*.xlsx).</translation>
    </message>
    <message>
        <source>The data was saved as &quot;%1&quot;.</source>
        <translation>Dane zapisano jako &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>file %1 of %2</source>
        <translation>plik %1 z %2</translation>
    </message>
    <message>
        <source>records: %1</source>
        <translation>rekordy: %1</translation>
    </message>
</context>
<context>
    <name>TFormDataParams</name>
    <message>
        <source>Download data - parameters</source>
        <translation>Pobieranie danych - parametry</translation>
    </message>
    <message>
        <source>Download by date</source>
        <translation>Pobierz według daty</translation>
    </message>
    <message>
        <source>Download  last x measurements</source>
        <translation>Pobierz ostatnie x pomiarów</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Pobierz wszystko</translation>
    </message>
    <message>
        <source>Download from the last x minutes</source>
        <translation>Pobierz z ostatnich x minut</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TFormDeviceConfig</name>
    <message>
        <source>Device configuration</source>
        <translation>Konfiguracja urządzenia</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parametr</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>COM port settings</source>
        <translation>Ustawienia portu COM</translation>
    </message>
    <message>
        <source>Save settings </source>
        <translation>Zapisz ustawienia </translation>
    </message>
    <message>
        <source>Load configuration from file</source>
        <translation>Wczytaj konfigurację z pliku</translation>
    </message>
    <message>
        <source>Restore the default settings</source>
        <translation>Przywróć ustawienia domyślne</translation>
    </message>
    <message>
        <source>Ethernet - restore the default</source>
        <translation>Ethernet - przywróć domyślne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Device settings (*.cvkt)</source>
        <translation>Ustawienia urządzenia (*.cvkt)</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Select configuration file...</source>
        <translation>Wybierz plik konfiguracji...</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <source>The configuration of this recorder cannot be edited: this program knows no configuration layout for firmware version %1.</source>
        <translation>Konfiguracji tego rejestratora nie można edytować: program nie zna układu konfiguracji dla wersji oprogramowania %1.</translation>
    </message>
</context>
<context>
    <name>TFormFirstStart</name>
    <message>
        <source>Information </source>
        <translation>Informacja </translation>
    </message>
    <message>
        <source>Currently program contains no project for reading data. Do you want to create a new project or import the existing one?</source>
        <translation>Program nie zawiera obecnie żadnego projektu do odczytu danych. Czy chcesz utworzyć nowy projekt, czy zaimportować istniejący?</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Load project</source>
        <translation>Wczytaj projekt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TFormInfoSave</name>
    <message>
        <source>Saving data...</source>
        <translation>Zapisywanie danych...</translation>
    </message>
</context>
<context>
    <name>TFormMainVKT</name>
    <message>
        <source>Close program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>Loading data</source>
        <translation>Wczytywanie danych</translation>
    </message>
    <message>
        <source>Managing data</source>
        <translation>Zarządzanie danymi</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Create new project</source>
        <translation>Utwórz nowy projekt</translation>
    </message>
    <message>
        <source>Edit project</source>
        <translation>Edytuj projekt</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>Zmień nazwę projektu</translation>
    </message>
    <message>
        <source>Change project name</source>
        <translation>Zmień nazwę projektu</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Usuń projekt</translation>
    </message>
    <message>
        <source>Import project</source>
        <translation>Importuj projekt</translation>
    </message>
    <message>
        <source>Load finished project</source>
        <translation>Wczytaj gotowy projekt</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Eksportuj projekt</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Dodaj kategorię</translation>
    </message>
    <message>
        <source>Delete category</source>
        <translation>Usuń kategorię</translation>
    </message>
    <message>
        <source>Device configuration</source>
        <translation>Konfiguracja urządzenia</translation>
    </message>
    <message>
        <source>Software Configuration</source>
        <translation>Konfiguracja programu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Online help</source>
        <translation>Pomoc online</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>Zamknij wszystkie</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Kaskadowo</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekty</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Wybierz język</translation>
    </message>
    <message>
        <source>Application menu</source>
        <translation>Menu programu</translation>
    </message>
    <message>
        <source>Select project file...</source>
        <translation>Wybierz plik projektu...</translation>
    </message>
    <message>
        <source>Projects files (*.pvkt)</source>
        <translation>Pliki projektów (*.pvkt)</translation>
    </message>
    <message>
        <source>Export completed successfully!</source>
        <translation>Eksport zakończony pomyślnie!</translation>
    </message>
    <message>
        <source>An error occurred during the export.</source>
        <translation>Podczas eksportu wystąpił błąd</translation>
    </message>
</context>
<context>
    <name>TFormProjRename</name>
    <message>
        <source>Change name</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nazwa projektu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Enter project name!</source>
        <translation>Podaj nazwę projektu!</translation>
    </message>
</context>
<context>
    <name>TFormProjects</name>
    <message>
        <source>Id: </source>
        <translation>Id: </translation>
    </message>
    <message>
        <source>Active Id: </source>
        <translation>Aktywny Id: </translation>
    </message>
    <message>
        <source>Managing projects</source>
        <translation>Zarządzanie projektami</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Column No.</source>
        <translation>Liczba kolumn</translation>
    </message>
    <message>
        <source>Set condition</source>
        <translation>Ustaw warunek</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Rename condition</source>
        <translation>Zmień nazwę warunku</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete condition</source>
        <translation>Usuń warunek</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>Poprzednia ramka</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>Następna ramka</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testuj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Set custom condition</source>
        <translation>Ustaw warunek własny</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Warunki</translation>
    </message>
    <message>
        <source>Value [ASCII]</source>
        <translation>Wartość [ASCII]</translation>
    </message>
    <message>
        <source>Value [HEX]</source>
        <translation>Wartość [HEX]</translation>
    </message>
    <message>
        <source>Start byte</source>
        <translation>Bajt początkowy</translation>
    </message>
    <message>
        <source>Stop byte</source>
        <translation>Bajt końcowy</translation>
    </message>
    <message>
        <source>Number from VKT</source>
        <translation>Numer z VKT</translation>
    </message>
    <message>
        <source>Date from VKT</source>
        <translation>Data z VKT</translation>
    </message>
    <message>
        <source>Time from VKT</source>
        <translation>Czas z VKT</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystkie</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Odznacz wszystkie</translation>
    </message>
    <message>
        <source>Podział danych</source>
        <translation>Podział danych</translation>
    </message>
    <message>
        <source>Wartości graniczne</source>
        <translation>Wartości graniczne</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Select the file donwloaded from VKT device...</source>
        <translation>Wybierz plik pobrany z urządzenia VKT...</translation>
    </message>
    <message>
        <source>Files vkt</source>
        <translation>Pliki vkt</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; cannot be found; the project has not been saved.</source>
        <translation>Nie znaleziono kategorii „%1”; projekt nie został zapisany.</translation>
    </message>
</context>
<context>
    <name>TFormSetName</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Add condition</source>
        <translation>Dodaj warunek</translation>
    </message>
    <message>
        <source>Rename condition</source>
        <translation>Zmień nazwę warunku</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Dodaj kategorię</translation>
    </message>
    <message>
        <source>An error occurred while adding the category (E0_CAT).</source>
        <translation>Podczas dodawania kategorii wystąpił błąd E0_CAT</translation>
    </message>
</context>
<context>
    <name>TFormSetOutput</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TFormSoftSettings</name>
    <message>
        <source>Program configuration</source>
        <translation>Konfiguracja programu</translation>
    </message>
    <message>
        <source>Additional ports configuration</source>
        <translation>Konfiguracja dodatkowych portów</translation>
    </message>
    <message>
        <source> Network Settings </source>
        <translation> Ustawienia sieci </translation>
    </message>
    <message>
        <source>TCP connection</source>
        <translation>Połączenie TCP</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>TCP Port</source>
        <translation>Port TCP</translation>
    </message>
    <message>
        <source> Com Port Settings </source>
        <translation> Ustawienia portu COM </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Prędkość transmisji</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Bity stopu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TFrameConf</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Set the time and date</source>
        <translation>Ustaw datę i godzinę</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Zmień ustawienia</translation>
    </message>
</context>
<context>
    <name>TIniXml</name>
    <message>
        <source>The file %1 is larger than %2 MB; it is not a settings file of this program.</source>
        <translation>Plik %1 jest większy niż %2 MB; nie jest plikiem ustawień tego programu.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Nie można odczytać pliku %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is nested deeper than %2 levels; it is not a settings file of this program.</source>
        <translation>Plik %1 ma więcej niż %2 poziomów zagnieżdżenia; nie jest plikiem ustawień tego programu.</translation>
    </message>
    <message>
        <source>%1 is not a valid XML file: %2 (line %3, column %4)</source>
        <translation>%1 nie jest poprawnym plikiem XML: %2 (wiersz %3, kolumna %4)</translation>
    </message>
    <message>
        <source>no document element</source>
        <translation>brak elementu głównego dokumentu</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Nie można zapisać pliku %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Nie można zapisać pliku %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid element name.</source>
        <translation>&quot;%1&quot; nie jest poprawną nazwą elementu.</translation>
    </message>
</context>
<context>
    <name>TManagerDevSettings</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Plik %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The file %1 was refused: %2 holds %3, which is not an entry of its list.</source>
        <translation>Plik %1 został odrzucony: %2 zawiera %3, co nie jest pozycją jego listy.</translation>
    </message>
</context>
<context>
    <name>TManagerProgSettings</name>
    <message>
        <source>The settings file %1 cannot be read: %2

It has been kept as %3, and the program starts with new settings.</source>
        <translation>Nie można odczytać pliku ustawień %1: %2

Został zachowany jako %3, a program rozpoczyna pracę z nowymi ustawieniami.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2</source>
        <translation>Nie można odczytać pliku ustawień %1: %2</translation>
    </message>
</context>
<context>
    <name>TManagerProjects</name>
    <message>
        <source>Enter a name!</source>
        <translation>Podaj nazwę!</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be used: a name may not hold &quot;..&quot;, a path separator or any of the characters &lt; &gt; : &quot; | ? *, nor begin or end with a space or end with a dot.</source>
        <translation>Nazwy „%1” nie można użyć: nazwa nie może zawierać „..”, separatora ścieżki ani żadnego ze znaków &lt; &gt; : &quot; | ? *, nie może też zaczynać się ani kończyć spacją ani kończyć się kropką.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; already exists.</source>
        <translation>Kategoria „%1” już istnieje.</translation>
    </message>
    <message>
        <source>A project file named &quot;%1&quot; already exists in this category.</source>
        <translation>Plik projektu o nazwie „%1” już istnieje w tej kategorii.</translation>
    </message>
    <message>
        <source>The category was not found.</source>
        <translation>Nie znaleziono kategorii.</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; was not found.</source>
        <translation>Nie znaleziono projektu &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A chosen project file was not found.</source>
        <translation>Nie znaleziono wybranego pliku projektu.</translation>
    </message>
    <message>
        <source>There is no project to export.</source>
        <translation>Brak projektu do eksportu.</translation>
    </message>
    <message>
        <source>The category folder &quot;%1&quot; does not lie inside the program&apos;s Projects folder; it is not used.</source>
        <translation>Folder kategorii &quot;%1&quot; nie leży w folderze Projects programu; nie jest używany.</translation>
    </message>
    <message>
        <source>The project file &quot;%1&quot; of category &quot;%2&quot; is not a plain file name inside its category folder; it is not used.</source>
        <translation>Plik projektu &quot;%1&quot; kategorii &quot;%2&quot; nie jest zwykłą nazwą pliku w folderze kategorii; nie jest używany.</translation>
    </message>
    <message>
        <source>The name is too long (%1 characters): a name may hold at most %2 characters.</source>
        <translation>Nazwa jest za długa (znaków: %1): nazwa może mieć najwyżej %2 znaków.</translation>
    </message>
</context>
<context>
    <name>TUseVKTFile</name>
    <message>
        <source>The data file %1 cannot be read: %2</source>
        <translation>Nie można odczytać pliku danych %1: %2</translation>
    </message>
    <message>
        <source>The data file %1 holds a record (number %2) with an impossible date; the file was read up to it.</source>
        <translation>Plik danych %1 zawiera rekord (numer %2) z niemożliwą datą; plik odczytano do tego miejsca.</translation>
    </message>
</context>
</TS>
