#pragma once
// The stand-alone invoice print engine: prints the hand-made notes (ORIGEM 'M') selected under
// key 0 on a layout's form, one page per note, and closes each note not yet printed: state 'I',
// its titles renumbered after the note, the company's sequence set to it.
//
// The run refuses to start inside an open transaction; its closings commit once the printer took
// the job. A note over the form's capacity is refused before it is drawn (the message, then a
// silent abort; the notes before it are sent and kept). A failure inside a note drops its pages
// and passes on, the earlier notes sent and kept. A layout that sends some companies to other
// forms runs one job per form, each on the notes of its companies, and returns normally. A layout
// that numbers its notes draws each number inside the run's transaction, under the company's form
// lock until the job's commit (or the rollback of a failure); a company of the selection without a
// sequence row is refused first (the message, then a silent abort; nothing printed or written).
#include <QString>

#include <map>
#include <memory>
#include <vector>

#include "platform/rtl/Decimal.h"
#include "printing/standalone/LayoutNotaAvulsa.h"

class QObject;
namespace platform::db {
class Database;
class Query;
}

namespace printing {

class MotorNotaAvulsa {
public:
    MotorNotaAvulsa(QObject* dono, platform::print::DotMatrixPrinter& impressora, const LayoutNotaAvulsa& layout);
    ~MotorNotaAvulsa();
    MotorNotaAvulsa(const MotorNotaAvulsa&) = delete;
    MotorNotaAvulsa& operator=(const MotorNotaAvulsa&) = delete;

    void Executa();
    // Prints only these notes of the selection (still read under key 0), in a job of its own.
    void ExecutaSo(const std::vector<qint64>& sequenciais);
    // How long each number drawn by the last run was held under the form lock, in ms.
    const std::vector<double>& TemposBloqueioMs() const { return temposBloqueio_; }

private:
    struct Estado;
    void despacha();
    void imprimeSelecao();
    bool prepara();
    void imprimeNota();
    // Products and services in blocks of their own, each carried (MotorNotaAvulsaBlocos.cpp): both
    // blocks, the observation lines and the service totals.
    void imprimeBlocos(platform::db::Query& produtos, const QStringList& observacoes);
    void fecha();
    QStringList pedacosDescricao(const QString& descricao) const;
    bool produto(const QString& descricaoPreparada) const;  // of the current item
    bool produtoCorrente() const;
    QString textoParcela() const;
    void imprimeCampos(const std::vector<Campo>& campos, int linha, platform::db::Query* linhaBloco = nullptr);
    QString textoDoCampo(const Campo& c, platform::db::Query* linhaBloco);
    QString valorNomeado(const QString& nome, const Campo& c);
    bool condicao(const QString& nome);
    void imprime(int linha, int coluna, const QString& texto, unsigned fonte);
    // A print parameter of the note's company (0 without its row).
    rtl::Decimal parametro(const char* coluna);
    // The transport-service statement from `linha` (MotorNotaAvulsaWeskal.cpp).
    bool servicoTransporte();
    void imprimeServicoTransporte(int linha);
    int imprimeFinais(int linha);
    platform::db::Query& notaCorrente();
    QString sql(const char* texto) const;
    std::unique_ptr<platform::db::Query> abre(const char* texto, const char* parametro);

    QObject* dono_;
    platform::print::DotMatrixPrinter& imp_;
    const LayoutNotaAvulsa& layout_;
    platform::db::Database* db_;
    std::unique_ptr<Estado> e_;
    bool confirmado_ = false;  // the call's print dialog was answered already
    std::map<qint64, std::map<QString, rtl::Decimal>> parametros_;  // by company, for the run
    std::vector<double> temposBloqueio_;
};

}  // namespace printing
