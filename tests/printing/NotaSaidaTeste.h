#pragma once
// The fixture of the outgoing-invoice print tests: a database of its own per test (the engine
// commits each note), companies 1 and 2 with their customers, carrier, products and order
// categories, and notes made to measure; the invoiced-notes screen as the print context, its
// printers writing to files of a temporary folder.
#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>

#include "fixtures/TesteBanco.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

namespace invoicing {
class TF_Nota_Faturada;
}
namespace printing {
struct LayoutNotaSaida;
}
namespace platform::print {
class DotMatrixPrinter;
}

namespace notateste {

// What a note is made of; keys from 4600 up.
struct Nota {
    int seq = 4601;
    int numero = 5000;
    int empresa = 1;
    int cliente = 4601;  // 4601 legal person, 4602 natural person, 4603 abroad ("E"), 4604 SUFRAMA,
                         // 4605 legal person with its CNPJ stored punctuated
    int categoria = 209;
    int itens = 3;
    const char* situacao = "G";
    double frete = 0;
    const char* corpo = "";        // OBSERVACOES_CORPO
    const char* observacoes = "";  // OBSERVACOES
    int gruposObservacao = 0;      // items of products whose tax group has an observation (1 to 3)
    int titulos = 0;
    bool cobrancaCO = false;
    const char* cgcTransportadora = "44555666000172";
    const char* dataEmissao = "2026-12-15";
};

class NotaSaidaTeste : public testdb::TesteBanco {
protected:
    NotaSaidaTeste() : TesteBanco(false) {}
    void SetUp() override;
    void TearDown() override;

    void criaNota(const Nota& n);
    // Load 4601 with a butcher-dealer order (commission type composed "R"), the screen's note
    // list open on it.
    void abreCargaMarchant();
    // Selects the notes under key 0 and runs the layout; the script answers its dialogs.
    void imprime(const printing::LayoutNotaSaida& layout, std::initializer_list<int> notas);
    // The dump of every job of the layout's printer since the screen was made.
    QString dump(const printing::LayoutNotaSaida& layout) const;
    std::string valor(const std::string& sql) { return valorSql(sql); }
    // A second session on the same database.
    std::string sessao() const { return sessao_; }
    // Another station takes company `empresa`'s next form number and records it as the company's
    // last, holding the form lock until `imprime` (run here) waits on it; then it commits. Gives the
    // number it took and whether the print waited.
    struct OutraEstacao {
        std::string numero;
        bool esperou = false;
    };
    OutraEstacao numeraEmOutraEstacao(int empresa, const std::function<void()>& imprime);

    std::unique_ptr<platform::db::Database> db;
    std::unique_ptr<invoicing::TF_Nota_Faturada> tela;
    platform::ui::DialogScript script;
    QTemporaryDir pasta;

private:
    std::string nome_, sessao_;
    std::unique_ptr<platform::ui::ScopedDialogScript> usaScript_;
};

// Answers of the dialogs a layout opens.
void confirmaImpressao(platform::ui::DialogScript& s);
void confirmaSetup(platform::ui::DialogScript& s, bool previa = false);
void fechaPrevia(platform::ui::DialogScript& s);

// Every text printed at a line and column of a sheet (from 1) of the printer's last job, joined
// by "|".
QString naFolha(const platform::print::DotMatrixPrinter* p, std::size_t folha, int linha, int coluna);

// Compares with tests/golden/<pasta>/<nome>; VELMO_UPDATE_GOLDEN=1 rewrites the file.
void confereGabarito(const QString& nome, const QString& atual, const QString& pasta = QStringLiteral("nota_saida"));

}  // namespace notateste
