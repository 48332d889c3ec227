#pragma once
// The outgoing-invoice print engine: prints the notes selected on the invoiced-notes screen
// (key 0 of the selection table and the screen's list, both bound) in one layout, one note per
// form, numbering and marking them as the layout says.
//
// Each note runs in a transaction of its own: the lock of the note-number table, the number,
// the titles' renumbering, the print and the marking, then the commit. A note that is not
// marked (preview, already printed, refused by the layout's limit, or a failure) is rolled back,
// so nothing of it is stored and the lock is gone before the preview or the message shows. A
// transaction the session had open is committed before the first note, as the marking blocks
// have always done.
//
// Raises what fails (the job is closed first); the layout's own refusals show their message
// and end with a silent abort (rtl::EAbort).
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "printing/FonteNotaSaida.h"
#include "printing/LayoutNotaSaida.h"

namespace invoicing {
class TF_Nota_Faturada;
}
namespace platform::db {
class Database;
class Query;
}

namespace printing {

// The message of a body that does not fit its form.
extern const char kMensagemLimiteItens[];
// The warning of a note whose invoicing type has no printer port.
extern const char kMensagemSemPorta[];

// The text forms shared by the layouts.
QString FormataCfop(const QString& codigo);
QString MascaraCnpj(const QString& cgc);
QString MascaraCpf(const QString& cgc);
// `largura` characters a line, broken on blanks and tabs; a longer word is cut.
QStringList QuebraTexto(const QString& texto, int largura);
// Instalment texts flowing from column 1 of `linha`: a text whose end would pass `limiteColuna`
// starts the next line at column 1; each moves the column on by its length plus 10.
struct TextoPosicionado {
    int linha, coluna;
    QString texto;
};
// The workstation's clock a form prints: the system's, or the one a test sets (null: the system's).
using RelogioEstacao = QDateTime (*)();
void DefineRelogioEstacao(RelogioEstacao relogio);
QDateTime AgoraNaEstacao();

std::vector<TextoPosicionado> ParcelasFluindo(const QStringList& textos, int linha, int limiteColuna);
// The text followed by blanks up to the width; a longer text unchanged.
QString PreencheEspacosQuelmar(const QString& texto, int largura);

class MotorNotaSaida {
public:
    MotorNotaSaida(invoicing::TF_Nota_Faturada& tela, const LayoutNotaSaida& layout);
    // Form B: the owner screen's queries, printed on the printer handed over.
    MotorNotaSaida(ConsultasNotaAvulsa& dono, platform::print::DotMatrixPrinter& impressora,
                   const LayoutNotaSaida& layout);
    ~MotorNotaSaida();
    MotorNotaSaida(const MotorNotaSaida&) = delete;
    MotorNotaSaida& operator=(const MotorNotaSaida&) = delete;

    void Executa();
    // Prints only this note of the selection (the call that sends each note to its company's
    // layout runs one engine per note).
    void SoNota(long long sequencial) { soNota_ = sequencial; }

    // Per printed note, the milliseconds the note-number lock was held (0: no lock taken).
    const std::vector<double>& TemposBloqueioMs() const { return temposBloqueio_; }

    // Quelmar's body helpers, on the layout's printer at the running line.
    void ImprimeObservacaoQuelmar(const QString& texto, int coluna, int tamanho);
    void ImprimeTextoCorpoQuelmar(const QString& texto, int coluna);

private:
    struct Estado;
    void preparaPagina();
    // The engine's own text, under the layout's program tag when it has one.
    QString sqlProprio(const char* texto) const;
    void definePorta();
    void abreConsultaNotas();
    // The screen's key list, each entry a number (else refused with a message).
    QStringList chavesDaTela() const;
    void imprimeNota();
    void numera();
    void marca();
    void executaBloco(const Bloco& b);
    void imprimeCorpo();
    // Carried pages (MotorNotaSaidaTransporte.cpp).
    bool transporta() const;
    void imprimeCorpoTransportado();
    void proximaLinhaCorpo();
    void transportaFolha();
    void imprimeObservacoesTransportadas(const Bloco& b);
    void imprimeCorpoUnidades();
    platform::db::Query* itens() const;
    void imprimeCampos(const std::vector<Campo>& campos, bool contaLinhas);
    void imprimeCampo(const Campo& c);
    QString textoDoCampo(const Campo& c);
    QString valorNomeado(const QString& nome, const Campo& c);
    bool condicao(const QString& nome);
    void imprime(int linha, int coluna, const QString& texto, unsigned fonte);
    void verificaLimite();
    // A note the form must refuse is refused before its job opens (LayoutNotaSaida::verificaAntes).
    void verificaAntesDoTrabalho();
    int linhasDoCorpo();
    void abreItens();
    bool imprimeDeclaracao(const Bloco& b, bool so_verifica);
    // The observation source; `soMetodoC` takes the method-C text whatever the marchant checks say.
    // `propria`: the layout's own observation text.
    void abreObservacoes(bool soMetodoC = false, const char* propria = nullptr);
    platform::db::Query* abreFatura();
    void abreFrete();
    // The named blocks and conditions of the single-sheet forms (MotorNotaSaidaBlocos.cpp).
    void executaBlocoNomeado(const Bloco& b);
    bool condicaoNomeada(const QString& nome, bool& resultado);
    bool suframaValida();
    void renumeraTitulos();
    void executaPorEmpresa();
    // The Palvint family's blocks, values and conditions, and its series check
    // (MotorNotaSaidaFiscal.cpp).
    void executaBlocoFiscal(const Bloco& b);
    bool valorFiscal(const QString& nome, const Campo& c, QString& texto);
    bool condicaoFiscal(const QString& nome, bool& resultado);
    void leSerieParametros();
    void imprimePecas(const QString& texto, const std::vector<Peca>& pecas, unsigned fonte = 0);
    // The fixed-capacity strategy, its blocks, values and conditions (MotorNotaSaidaCapacidade.cpp).
    void imprimeCorpoCapacidade();
    // The running line one down for the next row, the brought-forward line first when one is due
    // (and the running total is above 0), the row counted on the sheet.
    void proximaLinhaComTrazido(const std::vector<Campo>& deTransporte);
    void executaBlocoCapacidade(const Bloco& b);
    bool valorCapacidade(const QString& nome, const Campo& c, QString& texto);
    bool condicaoCapacidade(const QString& nome, bool& resultado);
    // The ICMS summary with the freight taken out, and the transport-service block (MotorNotaSaidaFrete.cpp).
    void executaBlocoFrete(const Bloco& b);
    void executaBlocoAreaInferior(const Bloco& b);
    bool valorFrete(const QString& nome, const Campo& c, QString& texto);
    bool condicaoFrete(const QString& nome, bool& resultado);
    void imprimePauta(const Bloco& b);
    // Rows by weight, the note's titles by slot and their values (MotorNotaSaidaPedido.cpp).
    void imprimeCorpoPedido();
    void imprimeCorpoOrcamento();
    void executaBlocoPedido(const Bloco& b);
    bool valorPedido(const QString& nome, const Campo& c, QString& texto);
    const std::vector<std::pair<QString, QString>>& paresNcm();

    // The service invoice of the stand-alone-invoice screen (MotorNotaSaidaAvulsa.cpp).
    void executaAvulsaServico();
    void imprimeNotaAvulsa();
    void regraCabecalhoAvulsa();
    void imprimeTextoCorpoAvulsa(const QString& texto);
    void marcaNfeAvulsa();

    invoicing::TF_Nota_Faturada* tela_ = nullptr;  // null on form B
    ConsultasNotaAvulsa* dono_ = nullptr;
    FonteNotaSaida* fonte_ = nullptr;
    FonteNotaSaida* fontePropria_ = nullptr;
    const LayoutNotaSaida& layout_;
    platform::print::DotMatrixPrinter* imp_ = nullptr;
    platform::db::Database* db_ = nullptr;
    Estado* e_ = nullptr;
    std::vector<double> temposBloqueio_;
    long long soNota_ = 0;
    bool dialogoConfirmado_ = false;  // the call that sends notes to their forms asked already
};

}  // namespace printing
