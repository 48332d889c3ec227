/*
 * Builds the TX2 text of one manifest and then stores a copy of it. The free functions make a
 * TX2MDFe with the panel's environment label; its main method works out the hash, reads the header
 * row, refuses a manifest without key and runs the block methods. The lines gather in the
 * manifest's own list, so the order of the calls is the order of the text. The block methods share
 * one helper that turns query rows into blocks, and nested blocks come from a callback run inside
 * the outer one. Answers about technical notes are kept in the object and bound to the queries as
 * 0 or 1.
 */
#include "edoc/U_eDoc_MDFe_TX2.h"

#include <functional>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_MDFe_TX2_SQL.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_TX2.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"

namespace edoc {

using platform::db::Params;
using platform::db::Query;
using platform::db::Sql;

namespace {

// One block per row of the tag query: its begin line, the row's keys, what goes inside it, its
// end line. No row, no block.
void blocoTX2MDFe(QStringList& l, const char* abre, const char* fecha, const char* sql, const Params& params,
                  const std::function<void(Query&)>& dentro = {}) {
    // Each call has its own Sql object, so a nested block does not disturb the cursor of the outer
    // loop.
    Sql consulta(sql, params);
    Query& q = consulta.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        l << QString::fromLatin1(abre);
        adicionarTagsTX2(l, q, 1, true);
        // Runs after the row's own keys and before the end line, with q still on the row: nested
        // blocks land inside this one and can take their parameters from q.
        if (dentro) dentro(q);
        l << QString::fromLatin1(fecha);
    }
}

struct NotaTecnicaMDFe {
    const char* codigo;
    double versao;
};
constexpr NotaTecnicaMDFe kNotasMDFe[3] = {{"2021.001", 1.01}, {"2021.002", 1.02}, {"2022.001", 1}};
// Indexes into both kNotasMDFe and notas_, so the order here must match the table, and a new note
// needs a larger notas_ as well.
enum { NT_2021_001, NT_2021_002, NT_2022_001 };

}  // namespace

// -1 means "not asked yet". Without this fill a manifest with id 0 would match the initial
// notasDe_ and read the zeros as "not in force".
TX2MDFe::TX2MDFe(QString rotuloAmbiente) : rotuloAmbiente_(std::move(rotuloAmbiente)) {
    for (int& n : notas_) n = -1;
}

int TX2MDFe::nota(TMDFe& m, int qual) {
    // Another manifest drops the answers, since a note is asked for by manifest id.
    if (notasDe_ != m.id_mdfe) {
        notasDe_ = m.id_mdfe;
        for (int& n : notas_) n = -1;
    }
    if (notas_[qual] < 0)
        notas_[qual] = notaTecnicaVigente(QString::fromLatin1(kNotasMDFe[qual].codigo), kNotasMDFe[qual].versao, m.id_mdfe, rotuloAmbiente_) ? 1 : 0;
    return notas_[qual];
}

void TX2MDFe::montarTX2MDFe(TMDFe& m, const QString& numeroLote) {
    // Starting from an empty list keeps a second call from appending to the earlier text.
    m.MDFe = QStringList();
    // The responsible technician's hash over this manifest's key, when the company sends it.
    QString hash;
    {
        // Comes before the tag query because the hash is one of that query's parameters. It stays
        // empty unless the switch is 1 and both the company's code and the key are there.
        Sql consulta(Q_HashMDFe_SQL, {{"ID_MDFE", m.id_mdfe}});
        Query& q = consulta.Open();
        const QString chave = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed();
        if (!q.IsEmpty() && q.FieldByName(QStringLiteral("ENVIA_HASH_RESP_TECNICO")).AsInteger() == 1) {
            const QString csrt = csrtEmpresa(q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
            if (!csrt.isEmpty() && !chave.isEmpty()) hash = HashCSRT(csrt, chave);
        }
    }
    Sql tags(Q_TagsMDFe_SQL, {{"ID_MDFE", m.id_mdfe}, {"hashCSRT", hash}});
    Query& q = tags.Open();
    const QString id = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("id_3")).AsString();
    // Skips the four letters "MDFe" in front of the key and takes 44 characters. No row, or a row
    // with the bare prefix, leaves an empty key and ends in the exception below, before any line
    // is added.
    m.chave_acesso = id.mid(4, 44);
    if (m.chave_acesso.trimmed().isEmpty()) throw rtl::Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));

    QStringList& l = m.MDFe;
    l << QStringLiteral("incluirenviMDFe") << QStringLiteral("idLote=") + numeroLote << QStringLiteral("versao=3.00");
    adicionarTagsTX2(l, q, 1, true);
    l << QStringLiteral("salvarenviMDFe");
    incluirMunicipiosCarregamentoMDFe(m);
    incluirPercursoMDFe(m);
    incluirMunicipiosDescargaMDFe(m);
    incluirLacresMDFe(m);
    incluirRodoviarioMDFe(m);
    incluirCIOTMDFe(m);
    incluirCondutoresMDFe(m);
    incluirReboquesMDFe(m);
    incluirValePedagioMDFe(m);
    incluirContratantesMDFe(m);
    incluirSeguroMDFe(m);
    incluirPagamentoMDFe(m);
    incluirComponentesMDFe(m);
    incluirPrazoMDFe(m);
    // Comes last so that the stored copy holds all the blocks.
    gravarTX2MDFe(m);
}

void TX2MDFe::incluirMunicipiosCarregamentoMDFe(TMDFe& m) {
    blocoTX2MDFe(m.MDFe, "incluirinfMunCarrega", "salvarinfMunCarrega", Q_TagsMDFeMunicipioCarregamento_SQL, {{"ID_MDFE", m.id_mdfe}});
}

void TX2MDFe::incluirPercursoMDFe(TMDFe& m) {
    blocoTX2MDFe(m.MDFe, "incluirinfPercurso", "salvarinfPercurso", Q_TagsMDFePercurso_SQL, {{"ID_MDFE", m.id_mdfe}});
}

// The documents' blocks go inside their municipality, CT-e before NF-e, picked by the IBGE code
// just written for it.
void TX2MDFe::incluirMunicipiosDescargaMDFe(TMDFe& m) {
    blocoTX2MDFe(m.MDFe, "incluirinfMunDescarga", "salvarinfMunDescarga", Q_TagsMunicipioDescarga_SQL, {{"ID_MDFE", m.id_mdfe}},
                 [&](Query& q) {
                     const QString ibge = q.FieldByName(QStringLiteral("cMunDescarga_46")).AsString();
                     incluirCTeMDFe(m, ibge);
                     incluirNFeMDFe(m, ibge);
                 });
}

void TX2MDFe::incluirCTeMDFe(TMDFe& m, const QString& ibge) {
    blocoTX2MDFe(m.MDFe, "incluirinfCTe", "salvarinfCTe", Q_TagsMDFeCTe_SQL, {{"ID_MDFE", m.id_mdfe}, {"CODIGO_MUNICIPIO_IBGE", ibge}});
}

void TX2MDFe::incluirNFeMDFe(TMDFe& m, const QString& ibge) {
    blocoTX2MDFe(m.MDFe, "incluirinfNFe", "salvarinfNFe", Q_TagsMDFeNFe_SQL, {{"ID_MDFE", m.id_mdfe}, {"CODIGO_MUNICIPIO_IBGE", ibge}});
}

void TX2MDFe::incluirLacresMDFe(TMDFe& m) {
    blocoTX2MDFe(m.MDFe, "incluirlacres", "salvarlacres", Q_TagsMDFeLacre_SQL, {{"ID_MDFE", m.id_mdfe}});
}

// The note is bound as 0 or 1; with 0 the query leaves the vehicle combination category null.
void TX2MDFe::incluirRodoviarioMDFe(TMDFe& m) {
    blocoTX2MDFe(m.MDFe, "incluirRodo", "salvarRodo", Q_TagsMDFeModalRodoviario_SQL,
                 {{"ID_MDFE", m.id_mdfe}, {"NT_2021_001", nota(m, NT_2021_001)}});
}

void TX2MDFe::incluirCIOTMDFe(TMDFe& m) {
    blocoTX2MDFe(m.MDFe, "INCLUIRINFCIOT", "SALVARINFCIOT", Q_TagsMDFeCiotRodoviario_SQL, {{"ID_MDFE", m.id_mdfe}});
}

void TX2MDFe::incluirCondutoresMDFe(TMDFe& m) {
    blocoTX2MDFe(m.MDFe, "incluircondutor", "salvarcondutor", Q_TagsMDFeCondutor_SQL, {{"ID_MDFE", m.id_mdfe}});
}

void TX2MDFe::incluirReboquesMDFe(TMDFe& m) {
    blocoTX2MDFe(m.MDFe, "incluirveicReboque", "salvarveicReboque", Q_TagsMDFeReboque_SQL, {{"ID_MDFE", m.id_mdfe}});
}

void TX2MDFe::incluirValePedagioMDFe(TMDFe& m) {
    blocoTX2MDFe(m.MDFe, "incluirdisp", "salvardisp", Q_TagsMDFeValePedagio_SQL, {{"ID_MDFE", m.id_mdfe}, {"NT_2021_001", nota(m, NT_2021_001)}});
}

// Can write nothing even when parties are stored: the query holds them back if a complete CIOT or
// a toll voucher exists.
void TX2MDFe::incluirContratantesMDFe(TMDFe& m) {
    blocoTX2MDFe(m.MDFe, "INCLUIRINFCONTRATANTE", "SALVARINFCONTRATANTE", Q_TagsMDFeContratante_SQL,
                 {{"ID_MDFE", m.id_mdfe}, {"NT_2022_001", nota(m, NT_2022_001)}});
}

// Endorsements hang on the insurance row, not on the manifest, so the inner query takes the row's
// ID_MDFE_SEGURO.
void TX2MDFe::incluirSeguroMDFe(TMDFe& m) {
    blocoTX2MDFe(m.MDFe, "incluirseg", "salvarseg", Q_TagsMDFeSeguro_SQL, {{"ID_MDFE", m.id_mdfe}}, [&](Query& q) {
        blocoTX2MDFe(m.MDFe, "INCLUIRNAVER", "SALVARNAVER", Q_TagsMDFeAverbacao_SQL,
                     {{"ID_MDFE_SEGURO", q.FieldByName(QStringLiteral("ID_MDFE_SEGURO")).AsInteger()}});
    });
}

void TX2MDFe::incluirPagamentoMDFe(TMDFe& m) {
    blocoTX2MDFe(m.MDFe, "incluirinfPag", "salvarinfPag", Q_TagsMDFeInfPag_SQL,
                 {{"ID_MDFE", m.id_mdfe},
                  {"NT_2021_001", nota(m, NT_2021_001)},
                  {"NT_2021_002", nota(m, NT_2021_002)},
                  {"NT_2022_001", nota(m, NT_2022_001)}});
}

// Asked for by manifest, not by payment, so the components follow once all the payment blocks are
// closed.
void TX2MDFe::incluirComponentesMDFe(TMDFe& m) {
    blocoTX2MDFe(m.MDFe, "incluirComp", "salvarComp", Q_TagsMDFeComp_SQL, {{"ID_MDFE", m.id_mdfe}});
}

void TX2MDFe::incluirPrazoMDFe(TMDFe& m) {
    blocoTX2MDFe(m.MDFe, "incluirinfPrazo", "salvarinfPrazo", Q_TagsMDFeInfPrazo_SQL, {{"ID_MDFE", m.id_mdfe}});
}

// The object lives for this one call, so answers about notes are asked again for the next text.
void montarTX2MDFe(TF_eDoc& p, TMDFe& m, const QString& numeroLote) { TX2MDFe(p.lblAmbiente->Caption()).montarTX2MDFe(m, numeroLote); }
void montarTX2MDFe(TF_eDoc_Nativo& p, TMDFe& m, const QString& numeroLote) {
    TX2MDFe(p.lblAmbiente->Caption()).montarTX2MDFe(m, numeroLote);
}

void gravarTX2MDFe(const TMDFe& m) {
    // A copy of the text for whoever looks at the manifest later: its failure never stops the send.
    try {
        platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
            // CR LF goes between the lines, none after the last.
            Sql(GravarTX2MDFe_SQL, {{"ARQUIVO_TX2", m.MDFe.join(QStringLiteral("\r\n"))}, {"ID_MDFE", m.id_mdfe}}).Exec();
        });
    } catch (const rtl::EAbort&) {
        // Handlers are tried in order: this one stands first so that an abort reaches the caller
        // instead of being swallowed below.
        throw;
    } catch (const std::exception&) {
    }
}

}  // namespace edoc
