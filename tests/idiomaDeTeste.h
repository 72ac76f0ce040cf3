// A made-up language for the tests of translated screens: a catalogue of the
// translations a test gives, made by msgfmt in a folder of the test's own and put
// in play; English again once the test is done with it.
#pragma once
#include <string>
#include <utility>
#include <vector>

class IdiomaDeTeste {
public:
    // English and its translation, one pair a message.
    explicit IdiomaDeTeste(const std::vector<std::pair<std::string, std::string>>& traducoes);
    ~IdiomaDeTeste();
    IdiomaDeTeste(const IdiomaDeTeste&) = delete;
    IdiomaDeTeste& operator=(const IdiomaDeTeste&) = delete;
    // False when the catalogue could not be made (no msgfmt) or read: the test
    // skips then.
    bool emUso() const { return pronto; }

private:
    std::string pasta;
    bool pronto = false;
};
