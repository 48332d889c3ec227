#include "edoc/U_eDoc_Nativo_TX2_CTe.h"

#include "edoc/U_eDoc_Nativo_TX2.h"
#include "edoc/U_eDoc_Nativo_TX2_CTe_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/rtl/Errors.h"

namespace edoc {

using platform::db::Query;

namespace {

struct ConsultaCTe : Query {
    explicit ConsultaCTe(const char* sql) : Query(nullptr) { SetSql(QString::fromUtf8(sql)); }
};

// The company's responsible-technician security code: a protected setting, never written to a
// log, a message or the text (only its hash is).
QString csrtEmpresaCTe(long long codigoEmpresa) {
    return qEnvironmentVariable(QStringLiteral("VELMO_CSRT_%1").arg(codigoEmpresa).toLatin1().constData());
}

// Every row of a dataset of the CT-e as one group.
void gruposCTe(TCTe& cte, const char* sql, const QString& nome) {
    ConsultaCTe q(sql);
    q.ParamByName("id_cte").setAsInteger(cte.id_cte);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        cte.CTe << QStringLiteral("incluir") + nome;
        adicionarTagsTX2(cte.CTe, q);
        cte.CTe << QStringLiteral("salvar") + nome;
    }
}

// Vehicles and drivers: their own group before the layout 3.00, a free observation after.
void gruposOuObservacaoCTe(TCTe& cte, const char* sql, const QString& nome) {
    ConsultaCTe q(sql);
    q.ParamByName("id_cte").setAsInteger(cte.id_cte);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString g = q.FieldByName("xCampo_89").IsNull() ? nome : QStringLiteral("ObsCont");
        cte.CTe << QStringLiteral("incluir") + g;
        adicionarTagsTX2(cte.CTe, q);
        cte.CTe << QStringLiteral("salvar") + g;
    }
}

}  // namespace

void gerarTX2CTe(TCTe& cte) {
    montarLinhasTX2CTe(cte);
    gravarTX2CTe(cte);
}

void montarLinhasTX2CTe(TCTe& cte) {
    cte.CTe = QStringList();
    QString hash;
    {
        ConsultaCTe p(ParametrosHashCTe_SQL);
        p.ParamByName("id_cte").setAsInteger(cte.id_cte);
        p.Open();
        // The published hash: the company's CSRT followed by this CT-e's key.
        if (!p.Eof() && p.FieldByName("envia_hash").AsString() == QLatin1String("1")) {
            const QString csrt = csrtEmpresaCTe(p.FieldByName("codigo_empresa").AsInteger());
            const QString chave = p.FieldByName("chave_acesso").AsString().trimmed();
            if (!csrt.isEmpty() && !chave.isEmpty()) hash = HashCSRT(csrt, chave);
        }
    }
    {
        ConsultaCTe q(Q_TagsCTe_SQL);
        q.ParamByName("id_cte").setAsInteger(cte.id_cte);
        q.ParamByName("hashCSRT").setAsString(hash);
        q.Open();
        cte.chave_acesso = q.Eof() ? QString() : q.FieldByName("id_3").AsString().mid(3, 44);
        if (cte.chave_acesso.trimmed().isEmpty())
            throw rtl::Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
        cte.CTe << QStringLiteral("incluirCTe");
        adicionarTagsTX2(cte.CTe, q);
        cte.CTe << QStringLiteral("salvarCTe");
    }
    gerarTX2CTeDocumentos(cte);
    gerarTX2CTeComponentes(cte);
    gerarTX2CTeCarga(cte);
    gerarTX2CTeSeguro(cte);
    gerarTX2CTeDocumentoAnterior(cte);
    gerarTX2CTeMultimodal(cte);
    gerarTX2CTeComplemento(cte);
    gerarTX2CTeValePedagio(cte);
    gerarTX2CTeVeiculos(cte);
    gerarTX2CTeMotoristas(cte);
}

void gerarTX2CTeDocumentos(TCTe& cte) {
    {
        ConsultaCTe q(Q_TagsCTeInfNFe_SQL);
        q.ParamByName("id_cte").setAsInteger(cte.id_cte);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const QString g = q.FieldByName("mod_605").IsNull() ? QStringLiteral("InfNFe") : QStringLiteral("InfNF");
            cte.CTe << QStringLiteral("incluir") + g;
            adicionarTagsTX2(cte.CTe, q);
            cte.CTe << QStringLiteral("salvar") + g;
        }
    }
    gruposCTe(cte, Q_TagsCTeInfOutros_SQL, QStringLiteral("InfOutros"));
}

void gerarTX2CTeComponentes(TCTe& cte) { gruposCTe(cte, Q_TagsCTeCompPrest_SQL, QStringLiteral("Comp")); }

void gerarTX2CTeCarga(TCTe& cte) { gruposCTe(cte, Q_TagsCTeCarga_SQL, QStringLiteral("infQ")); }

void gerarTX2CTeSeguro(TCTe& cte) { gruposCTe(cte, Q_TagsCTeSeguro_SQL, QStringLiteral("seg")); }

void gerarTX2CTeDocumentoAnterior(TCTe& cte) {
    ConsultaCTe emissor(Q_CTeDocAnteeriorEmissor_SQL);
    emissor.ParamByName("id_cte").setAsInteger(cte.id_cte);
    emissor.Open();
    if (emissor.Eof()) return;
    emissor.First();
    cte.CTe << QStringLiteral("incluiremiDocAnt");
    adicionarTagsTX2(cte.CTe, emissor);
    gruposCTe(cte, Q_CteDocAnterior_SQL, QStringLiteral("idDocAntEle"));
    cte.CTe << QStringLiteral("salvaremiDocAnt");
}

void gerarTX2CTeMultimodal(TCTe& cte) { gruposCTe(cte, Q_TagsCTeDocMultimodal_SQL, QStringLiteral("infCTeMultimodal")); }

void gerarTX2CTeComplemento(TCTe& cte) {
    ConsultaCTe q(Q_TagsCTeComplemento_SQL);
    q.ParamByName("id_cte").setAsInteger(cte.id_cte);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        cte.CTe << QStringLiteral("incluirinfCTeComp");
        adicionarTagsTX2(cte.CTe, q);
        cte.CTe << QStringLiteral("salvarinfCTeComp");
        const long long id = q.FieldByName("id_cte_complemento").AsInteger();
        if (id > 0) gerarTX2CTeComplementoComponentes(cte, id);
    }
}

void gerarTX2CTeComplementoComponentes(TCTe& cte, long long idComplemento) {
    ConsultaCTe q(Q_TagsCTeComplementoCompPrest_SQL);
    q.ParamByName("id_cte_complemento").setAsInteger(idComplemento);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        cte.CTe << QStringLiteral("incluircompComp");
        adicionarTagsTX2(cte.CTe, q);
        cte.CTe << QStringLiteral("salvarcompComp");
    }
}

void gerarTX2CTeValePedagio(TCTe& cte) { gruposCTe(cte, Q_TagsCTeValePedagio_SQL, QStringLiteral("valePed")); }

void gerarTX2CTeVeiculos(TCTe& cte) { gruposOuObservacaoCTe(cte, Q_TagsCTeVeiculos_SQL, QStringLiteral("veic")); }

void gerarTX2CTeMotoristas(TCTe& cte) { gruposOuObservacaoCTe(cte, Q_TagsCTeMotoristas_SQL, QStringLiteral("moto")); }

void gravarTX2CTe(const TCTe& cte) {
    // One statement: inside the caller's transaction a failure undoes only itself, outside one it
    // commits alone.
    try {
        ConsultaCTe q(GravaTX2CTe_SQL);
        q.ParamByName("ARQUIVO_TX2").setAsString(cte.CTe.join(QStringLiteral("\r\n")));
        q.ParamByName("id_cte").setAsInteger(cte.id_cte);
        q.ExecSQL();
    } catch (const std::exception&) {
        // The copy is informative; the send does not depend on it.
    }
}

}  // namespace edoc
