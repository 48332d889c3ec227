#include "platform/fiscal/Mdfe.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <vector>

#include "platform/fiscal/Erros.h"
#include "platform/fiscal/Esquema.h"
#include "platform/fiscal/Nfe.h"

namespace platform::fiscal::mdfe {

namespace {

// The elements the text can fill, in the schema's order (MDF-e 3.00 and its road modal), paths
// under infMDFe. A row with a key is a field of that block; a row without one is a group,
// repeated when `repete`.
struct Linha {
    const char* caminho;
    const char* chave;
    const char* bloco;
    bool repete;
};

constexpr char R[] = "infModal/rodo/";

const std::vector<Linha>& Linhas() {
    static const std::vector<Linha> l = [] {
        std::vector<Linha> v = {
            {"@versao", "versao_2", "enviMDFe", false},
            {"@Id", "id_3", "enviMDFe", false},
            {"ide", nullptr, nullptr, false},
            {"ide/cUF", "cUF_5", "enviMDFe", false},
            {"ide/tpAmb", "tpAmb_6", "enviMDFe", false},
            {"ide/tpEmit", "tpEmit_7", "enviMDFe", false},
            {"ide/tpTransp", "tpTransp_20", "enviMDFe", false},
            {"ide/mod", "mod_8", "enviMDFe", false},
            {"ide/serie", "serie_9", "enviMDFe", false},
            {"ide/nMDF", "nMDF_10", "enviMDFe", false},
            {"ide/cMDF", "cMDF_11", "enviMDFe", false},
            {"ide/cDV", "cDV_12", "enviMDFe", false},
            {"ide/modal", "modal_13", "enviMDFe", false},
            {"ide/dhEmi", "dhEmi_14", "enviMDFe", false},
            {"ide/tpEmis", "tpEmis_15", "enviMDFe", false},
            {"ide/procEmi", "procEmi_16", "enviMDFe", false},
            {"ide/verProc", "verProc_17", "enviMDFe", false},
            {"ide/UFIni", "UFIni_18", "enviMDFe", false},
            {"ide/UFFim", "UFFim_19", "enviMDFe", false},
            {"ide/infMunCarrega", nullptr, "infMunCarrega", true},
            {"ide/infMunCarrega/cMunCarrega", "cMunCarrega_21", "infMunCarrega", false},
            {"ide/infMunCarrega/xMunCarrega", "xMunCarrega_22", "infMunCarrega", false},
            {"ide/infPercurso", nullptr, "infPercurso", true},
            {"ide/infPercurso/UFPer", "UFPer_24", "infPercurso", false},
            {"emit", nullptr, nullptr, false},
            {"emit/CNPJ", "CNPJ_26", "enviMDFe", false},
            {"emit/IE", "IE_27", "enviMDFe", false},
            {"emit/xNome", "xNome_28", "enviMDFe", false},
            {"emit/xFant", "xFant_29", "enviMDFe", false},
            {"emit/enderEmit", nullptr, nullptr, false},
            {"emit/enderEmit/xLgr", "xLgr_31", "enviMDFe", false},
            {"emit/enderEmit/nro", "nro_32", "enviMDFe", false},
            {"emit/enderEmit/xCpl", "xCpl_33", "enviMDFe", false},
            {"emit/enderEmit/xBairro", "xBairro_34", "enviMDFe", false},
            {"emit/enderEmit/cMun", "cMun_35", "enviMDFe", false},
            {"emit/enderEmit/xMun", "xMun_36", "enviMDFe", false},
            {"emit/enderEmit/CEP", "CEP_37", "enviMDFe", false},
            {"emit/enderEmit/UF", "UF_38", "enviMDFe", false},
            {"emit/enderEmit/fone", "fone_39", "enviMDFe", false},
            {"emit/enderEmit/email", "email_40", "enviMDFe", false},
            {"infModal", nullptr, nullptr, false},
            {"infModal/@versaoModal", "versaoModal_42", "enviMDFe", false},
            {"infModal/rodo", nullptr, "Rodo", false},
        };
        // The road modal (mdfeModalRodoviario_v3.00.xsd).
        const std::vector<Linha> rodo = {
            {"infANTT", nullptr, nullptr, false},
            {"infANTT/RNTRC", "RNTRC_rodo_2", "Rodo", false},
            {"infANTT/infCIOT", nullptr, "INFCIOT", true},
            {"infANTT/infCIOT/CIOT", "CIOT_rodo_3", "INFCIOT", false},
            {"infANTT/infCIOT/CNPJ", "CNPJ_rodo_161", "INFCIOT", false},
            {"infANTT/valePed", nullptr, nullptr, false},
            {"infANTT/valePed/disp", nullptr, "disp", true},
            {"infANTT/valePed/disp/CNPJForn", "CNPJForn_rodo_25", "disp", false},
            {"infANTT/valePed/disp/CNPJPg", "CNPJPg_rodo_26", "disp", false},
            {"infANTT/valePed/disp/nCompra", "nCompra_rodo_27", "disp", false},
            {"infANTT/valePed/disp/vValePed", "vValePed_rodo_71", "disp", false},
            {"infANTT/valePed/disp/tpValePed", "tpValePed_rodo_212", "disp", false},
            {"infANTT/valePed/categCombVeic", "CATEGCOMBVEIC_RODO_213", "Rodo", false},
            {"infANTT/infContratante", nullptr, "INFCONTRATANTE", true},
            {"infANTT/infContratante/xNome", "xNome_210", "INFCONTRATANTE", false},
            {"infANTT/infContratante/CPF", "CPF_rodo_172", "INFCONTRATANTE", false},
            {"infANTT/infContratante/CNPJ", "CNPJ_rodo_173", "INFCONTRATANTE", false},
            {"infANTT/infContratante/idEstrangeiro", "idEstrangeiro_211", "INFCONTRATANTE", false},
            {"infANTT/infContratante/infContrato", nullptr, nullptr, false},
            {"infANTT/infContratante/infContrato/NroContrato", "NroContrato_219", "INFCONTRATANTE", false},
            {"infANTT/infContratante/infContrato/vContratoGlobal", "vContratoGlobal_220", "INFCONTRATANTE", false},
            {"infANTT/infPag", nullptr, "infPag", true},
            {"infANTT/infPag/xNome", "xnome_185", "infPag", false},
            {"infANTT/infPag/CPF", "CPF_186", "infPag", false},
            {"infANTT/infPag/CNPJ", "CNPJ_187", "infPag", false},
            {"infANTT/infPag/idEstrangeiro", "idEstrangeiro_188", "infPag", false},
            {"infANTT/infPag/Comp", nullptr, "Comp", true},
            {"infANTT/infPag/Comp/tpComp", "tpComp_194", "Comp", false},
            {"infANTT/infPag/Comp/vComp", "vComp_195", "Comp", false},
            {"infANTT/infPag/Comp/xComp", "xComp_196", "Comp", false},
            {"infANTT/infPag/vContrato", "vContrato_189", "infPag", false},
            {"infANTT/infPag/indAltoDesemp", "indAltoDesemp_214", "infPag", false},
            {"infANTT/infPag/indPag", "indPag_190", "infPag", false},
            {"infANTT/infPag/vAdiant", "vAdiant_216", "infPag", false},
            {"infANTT/infPag/indAntecipaAdiant", "indAntecipaAdiant_217", "infPag", false},
            {"infANTT/infPag/infPrazo", nullptr, "infPrazo", true},
            {"infANTT/infPag/infPrazo/nParcela", "nParcela_197", "infPrazo", false},
            {"infANTT/infPag/infPrazo/dVenc", "dVenc_198", "infPrazo", false},
            {"infANTT/infPag/infPrazo/vParcela", "vParcela_199", "infPrazo", false},
            {"infANTT/infPag/tpAntecip", "tpAntecip_218", "infPag", false},
            {"infANTT/infPag/infBanc", nullptr, nullptr, false},
            {"infANTT/infPag/infBanc/codBanco", "codBanco_191", "infPag", false},
            {"infANTT/infPag/infBanc/codAgencia", "codAgencia_192", "infPag", false},
            {"infANTT/infPag/infBanc/CNPJIPEF", "CNPJIPEF_193", "infPag", false},
            {"infANTT/infPag/infBanc/PIX", "PIX_215", "infPag", false},
            {"veicTracao", nullptr, nullptr, false},
            {"veicTracao/cInt", "cInt_rodo_5", "Rodo", false},
            {"veicTracao/placa", "placa_rodo_6", "Rodo", false},
            {"veicTracao/tara", "tara_rodo_7", "Rodo", false},
            {"veicTracao/capKG", "capKG_rodo_8", "Rodo", false},
            {"veicTracao/capM3", "capM3_rodo_9", "Rodo", false},
            {"veicTracao/prop", nullptr, nullptr, false},
            {"veicTracao/prop/CPF", "CPF_rodo_28", "Rodo", false},
            {"veicTracao/prop/CNPJ", "CNPJ_rodo_29", "Rodo", false},
            {"veicTracao/prop/RNTRC", "RNTRC_rodo_11", "Rodo", false},
            {"veicTracao/prop/xNome", "xNome_rodo_30", "Rodo", false},
            {"veicTracao/prop/IE", "IE_rodo_31", "Rodo", false},
            {"veicTracao/prop/UF", "UF_rodo_32", "Rodo", false},
            {"veicTracao/prop/tpProp", "tpProp_33", "Rodo", false},
            {"veicTracao/condutor", nullptr, "condutor", true},
            {"veicTracao/condutor/xNome", "xNome_rodo_13", "condutor", false},
            {"veicTracao/condutor/CPF", "CPF_rodo_14", "condutor", false},
            {"veicTracao/tpRod", "tpRod_rodo_34", "Rodo", false},
            {"veicTracao/tpCar", "tpCar_rodo_35", "Rodo", false},
            {"veicTracao/UF", "UF_rodo_36", "Rodo", false},
            {"veicReboque", nullptr, "veicReboque", true},
            {"veicReboque/cInt", "cInt_rodo_16", "veicReboque", false},
            {"veicReboque/placa", "placa_rodo_17", "veicReboque", false},
            {"veicReboque/tara", "tara_rodo_18", "veicReboque", false},
            {"veicReboque/capKG", "capKG_rodo_19", "veicReboque", false},
            {"veicReboque/capM3", "capM3_rodo_20", "veicReboque", false},
            {"veicReboque/prop", nullptr, nullptr, false},
            {"veicReboque/prop/CPF", "CPF_rodo_37", "veicReboque", false},
            {"veicReboque/prop/CNPJ", "CNPJ_rodo_38", "veicReboque", false},
            {"veicReboque/prop/RNTRC", "RNTRC_rodo_22", "veicReboque", false},
            {"veicReboque/prop/xNome", "xNome_rodo_39", "veicReboque", false},
            {"veicReboque/prop/IE", "IE_rodo_40", "veicReboque", false},
            {"veicReboque/prop/UF", "UF_rodo_41", "veicReboque", false},
            {"veicReboque/prop/tpProp", "tpProp_42", "veicReboque", false},
            {"veicReboque/tpCar", "tpCar_rodo_43", "veicReboque", false},
            {"veicReboque/UF", "UF_rodo_44", "veicReboque", false},
        };
        // The paths of the modal's rows are kept alive by this table's strings.
        static std::vector<std::string> caminhos;
        caminhos.reserve(rodo.size());
        for (const Linha& r : rodo) {
            caminhos.push_back(std::string(R) + r.caminho);
            v.push_back({caminhos.back().c_str(), r.chave, r.bloco, r.repete});
        }
        const std::vector<Linha> resto = {
            {"infDoc", nullptr, nullptr, false},
            {"infDoc/infMunDescarga", nullptr, "infMunDescarga", true},
            {"infDoc/infMunDescarga/cMunDescarga", "cMunDescarga_46", "infMunDescarga", false},
            {"infDoc/infMunDescarga/xMunDescarga", "xMunDescarga_47", "infMunDescarga", false},
            {"infDoc/infMunDescarga/infCTe", nullptr, "infCTe", true},
            {"infDoc/infMunDescarga/infCTe/chCTe", "chCTe_49", "infCTe", false},
            {"infDoc/infMunDescarga/infNFe", nullptr, "infNFe", true},
            {"infDoc/infMunDescarga/infNFe/chNFe", "chNFe_58", "infNFe", false},
            {"infDoc/infMunDescarga/infNFe/SegCodBarra", "SegCodBarra_59", "infNFe", false},
            {"seg", nullptr, "seg", true},
            {"seg/infResp", nullptr, nullptr, false},
            {"seg/infResp/respSeg", "respSeg_153", "seg", false},
            {"seg/infResp/CNPJ", "CNPJ_154", "seg", false},
            {"seg/infSeg", nullptr, nullptr, false},
            {"seg/infSeg/xSeg", "xSeg_156", "seg", false},
            {"seg/infSeg/CNPJ", "CNPJ_157", "seg", false},
            {"seg/nApol", "nApol_158", "seg", false},
            {"seg/nAver", "nAver_159", "NAVER", true},
            {"prodPred", nullptr, nullptr, false},
            {"prodPred/tpCarga", "tpCarga_200", "enviMDFe", false},
            {"prodPred/xProd", "xProd_201", "enviMDFe", false},
            {"prodPred/cEAN", "cEAN_202", "enviMDFe", false},
            {"prodPred/NCM", "NCM_203", "enviMDFe", false},
            {"prodPred/infLotacao", nullptr, nullptr, false},
            {"prodPred/infLotacao/infLocalCarrega", nullptr, nullptr, false},
            {"prodPred/infLotacao/infLocalCarrega/CEP", "CEP_204", "enviMDFe", false},
            {"prodPred/infLotacao/infLocalDescarrega", nullptr, nullptr, false},
            {"prodPred/infLotacao/infLocalDescarrega/CEP", "CEP_207", "enviMDFe", false},
            {"tot", nullptr, nullptr, false},
            {"tot/qCTe", "qCTe_69", "enviMDFe", false},
            {"tot/qNFe", "qNFe_71", "enviMDFe", false},
            {"tot/vCarga", "vCarga_73", "enviMDFe", false},
            {"tot/cUnid", "cUnid_74", "enviMDFe", false},
            {"tot/qCarga", "qCarga_75", "enviMDFe", false},
            {"lacres", nullptr, "lacres", true},
            {"lacres/nLacre", "nLacre_77", "lacres", false},
            {"infAdic", nullptr, nullptr, false},
            {"infAdic/infAdFisco", "infAdFisco_79", "enviMDFe", false},
            {"infAdic/infCpl", "infCpl_80", "enviMDFe", false},
            {"infRespTec", nullptr, nullptr, false},
            {"infRespTec/CNPJ", "CNPJ_179", "enviMDFe", false},
            {"infRespTec/xContato", "XCONTATO_180", "enviMDFe", false},
            {"infRespTec/email", "EMAIL_181", "enviMDFe", false},
            {"infRespTec/fone", "FONE_182", "enviMDFe", false},
            {"infRespTec/idCSRT", "idCSRT_183", "enviMDFe", false},
            {"infRespTec/hashCSRT", "hashCSRT_184", "enviMDFe", false},
        };
        v.insert(v.end(), resto.begin(), resto.end());
        return v;
    }();
    return l;
}

// The blocks of the text: the group one occurrence opens, the block it must stand in (none: at
// the top), and for a block that follows another at the top, the one whose group it goes into.
struct Bloco {
    const char* nome;
    const char* caminho;  // "" the manifest itself
    const char* dentroDe;
    const char* depoisDe;
};

const std::vector<Bloco>& Blocos() {
    static const std::vector<Bloco> b = {
        {"enviMDFe", "", nullptr, nullptr},
        {"infMunCarrega", "ide/infMunCarrega", nullptr, nullptr},
        {"infPercurso", "ide/infPercurso", nullptr, nullptr},
        {"infMunDescarga", "infDoc/infMunDescarga", nullptr, nullptr},
        {"infCTe", "infDoc/infMunDescarga/infCTe", "infMunDescarga", nullptr},
        {"infNFe", "infDoc/infMunDescarga/infNFe", "infMunDescarga", nullptr},
        {"lacres", "lacres", nullptr, nullptr},
        {"Rodo", "infModal/rodo", nullptr, nullptr},
        {"INFCIOT", "infModal/rodo/infANTT/infCIOT", nullptr, nullptr},
        {"condutor", "infModal/rodo/veicTracao/condutor", nullptr, nullptr},
        {"veicReboque", "infModal/rodo/veicReboque", nullptr, nullptr},
        {"disp", "infModal/rodo/infANTT/valePed/disp", nullptr, nullptr},
        {"INFCONTRATANTE", "infModal/rodo/infANTT/infContratante", nullptr, nullptr},
        {"seg", "seg", nullptr, nullptr},
        // The endorsements are fields of their insurance, one block each.
        {"NAVER", "seg", "seg", nullptr},
        {"infPag", "infModal/rodo/infANTT/infPag", nullptr, nullptr},
        // The components and instalments follow the payments, not inside them.
        {"Comp", "infModal/rodo/infANTT/infPag/Comp", nullptr, "infPag"},
        {"infPrazo", "infModal/rodo/infANTT/infPag/infPrazo", nullptr, "infPag"},
    };
    return b;
}

struct Indices {
    QHash<QString, int> porCaminho;
    QHash<QString, int> porChave;  // lower case
    QHash<QString, int> blocos;    // lower case
};

const Indices& Indice() {
    static const Indices i = [] {
        Indices r;
        const auto& l = Linhas();
        for (int k = 0; k < int(l.size()); ++k) {
            r.porCaminho.insert(QString::fromLatin1(l[size_t(k)].caminho), k);
            if (l[size_t(k)].chave) r.porChave.insert(QString::fromLatin1(l[size_t(k)].chave).toLower(), k);
        }
        const auto& b = Blocos();
        for (int k = 0; k < int(b.size()); ++k) r.blocos.insert(QString::fromLatin1(b[size_t(k)].nome).toLower(), k);
        return r;
    }();
    return i;
}

struct No {
    int linha = -1;
    QString valor;
    std::vector<std::unique_ptr<No>> filhos;
    No* filho(int l) {
        for (auto& f : filhos)
            if (f->linha == l) return f.get();
        return nullptr;
    }
    No* novo(int l) {
        filhos.push_back(std::make_unique<No>());
        filhos.back()->linha = l;
        return filhos.back().get();
    }
};

QString Rotulo(int n) { return QStringLiteral("Linha %1 do TX2: ").arg(n); }

QString Comando(const Bloco& b, bool abre) {
    return (abre ? QStringLiteral("incluir") : QStringLiteral("salvar")) + QString::fromLatin1(b.nome);
}

// The node of a path below a node of another path: the groups between are shared, the last one
// made anew when it repeats and `novo` asks for it.
No* Desce(No* de, const QString& deCaminho, const QString& caminho, bool novo) {
    if (caminho == deCaminho) return de;
    const QString resto = deCaminho.isEmpty() ? caminho : caminho.mid(deCaminho.size() + 1);
    QString atual = deCaminho;
    const QStringList partes = resto.split(u'/');
    No* no = de;
    for (int i = 0; i < partes.size(); ++i) {
        atual = atual.isEmpty() ? partes[i] : atual + u'/' + partes[i];
        const int l = Indice().porCaminho.value(atual, -1);
        if (l < 0) throw ErroConfiguracao(QStringLiteral("O leiaute do MDF-e não tem o grupo %1.").arg(atual));
        No* f = no->filho(l);
        no = (!f || (novo && i + 1 == partes.size() && Linhas()[size_t(l)].repete)) ? no->novo(l) : f;
    }
    return no;
}

const char* Nome(const char* caminho) {
    const char* barra = std::strrchr(caminho, '/');
    return barra ? barra + 1 : caminho;
}

// Writes a group's children in schema order; false when nothing of it was written.
bool Escreve(No& no, pugi::xml_node xml) {
    std::vector<No*> filhos;
    for (auto& f : no.filhos) filhos.push_back(f.get());
    std::stable_sort(filhos.begin(), filhos.end(), [](No* a, No* b) { return a->linha < b->linha; });
    bool algum = false;
    for (No* f : filhos) {
        const Linha& l = Linhas()[size_t(f->linha)];
        const char* nome = Nome(l.caminho);
        if (*nome == '@') {
            xml.append_attribute(nome + 1) = f->valor.toUtf8().constData();
            algum = true;
        } else if (!l.chave) {
            pugi::xml_node g = xml.append_child(nome);
            if (Escreve(*f, g)) algum = true;
            else xml.remove_child(g);
        } else {
            xml.append_child(nome).text() = f->valor.toUtf8().constData();
            algum = true;
        }
    }
    return algum;
}

QString Texto(const pugi::xml_node& n) {
    struct Saida : pugi::xml_writer {
        std::string s;
        void write(const void* data, size_t size) override { s.append(static_cast<const char*>(data), size); }
    } saida;
    n.print(saida, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return QString::fromStdString(saida.s);
}

}  // namespace

Manifesto Converter(const QString& tx2) {
    const Indices& ind = Indice();
    No raiz;
    Manifesto m;
    struct Aberto {
        int bloco;
        No* no;
        int linha;
    };
    std::vector<Aberto> abertos;
    // The last occurrence of each top-level block, for the blocks that follow one.
    QHash<int, No*> ultimo;
    bool temCabecalho = false;
    QHash<int, QString> valores;  // the manifest's own fields, by row, for the checks
    QHash<int, int> linhaDe;  // row → line of the text

    const QStringList linhas = tx2.split(u'\n');
    int n = 0;
    for (QString bruta : linhas) {
        ++n;
        if (bruta.endsWith(u'\r')) bruta.chop(1);
        const QString t = bruta.trimmed();
        if (t.isEmpty()) continue;
        const qsizetype igual = t.indexOf(u'=');
        if (igual < 0) {
            const bool abre = t.startsWith(QLatin1String("incluir"), Qt::CaseInsensitive);
            const bool fecha = t.startsWith(QLatin1String("salvar"), Qt::CaseInsensitive);
            if (!abre && !fecha) throw ErroTx2(Rotulo(n) + QStringLiteral("\"%1\" não é um bloco (incluir/salvar) nem um campo (chave=valor).").arg(t.left(60)));
            const QString nome = t.mid(abre ? 7 : 6);
            const int b = ind.blocos.value(nome.toLower(), -1);
            if (b < 0) throw ErroTx2(Rotulo(n) + QStringLiteral("o bloco \"%1\" não existe no leiaute do MDF-e 3.00.").arg(t.left(60)));
            const Bloco& def = Blocos()[size_t(b)];
            if (fecha) {
                if (abertos.empty() || abertos.back().bloco != b)
                    throw ErroTx2(Rotulo(n) + (abertos.empty() ? QStringLiteral("\"%1\" sem o \"%2\" que o abre.").arg(t, Comando(def, true))
                                                              : QStringLiteral("\"%1\" fecha o bloco \"%2\" aberto na linha %3.")
                                                                    .arg(t, Comando(Blocos()[size_t(abertos.back().bloco)], true))
                                                                    .arg(abertos.back().linha)));
                abertos.pop_back();
                continue;
            }
            const int pai = abertos.empty() ? -1 : abertos.back().bloco;
            const int esperado = def.dentroDe ? ind.blocos.value(QString::fromLatin1(def.dentroDe).toLower()) : -1;
            if (pai != esperado)
                throw ErroTx2(Rotulo(n) + (esperado >= 0 ? QStringLiteral("o bloco \"%1\" fica dentro de \"%2\".").arg(t, Comando(Blocos()[size_t(esperado)], true))
                                                         : QStringLiteral("o bloco \"%1\" não fica dentro de \"%2\" (aberto na linha %3).")
                                                               .arg(t, Comando(Blocos()[size_t(pai)], true))
                                                               .arg(abertos.back().linha)));
            if (b == 0) {
                if (temCabecalho) throw ErroTx2(Rotulo(n) + QStringLiteral("o MDF-e já tem o bloco \"incluirenviMDFe\": um texto leva um manifesto."));
                temCabecalho = true;
                abertos.push_back({b, &raiz, n});
                continue;
            }
            if (!temCabecalho) throw ErroTx2(Rotulo(n) + QStringLiteral("o bloco \"%1\" vem depois do bloco \"incluirenviMDFe\".").arg(t));
            No* no = nullptr;
            if (def.dentroDe) {
                const Bloco& p = Blocos()[size_t(pai)];
                no = Desce(abertos.back().no, QString::fromLatin1(p.caminho), QString::fromLatin1(def.caminho), true);
            } else if (def.depoisDe) {
                const int antes = ind.blocos.value(QString::fromLatin1(def.depoisDe).toLower());
                No* alvo = ultimo.value(antes, nullptr);
                if (!alvo)
                    throw ErroTx2(Rotulo(n) + QStringLiteral("o bloco \"%1\" vem depois de um bloco \"%2\".").arg(t, Comando(Blocos()[size_t(antes)], true)));
                no = Desce(alvo, QString::fromLatin1(Blocos()[size_t(antes)].caminho), QString::fromLatin1(def.caminho), true);
            } else {
                no = Desce(&raiz, QString(), QString::fromLatin1(def.caminho), true);
            }
            if (!def.dentroDe) ultimo.insert(b, no);
            abertos.push_back({b, no, n});
            continue;
        }

        const QString chave = t.left(igual).trimmed();
        const QString valor = t.mid(igual + 1).trimmed();
        if (abertos.empty()) {
            if (chave.compare(QLatin1String("Formato"), Qt::CaseInsensitive) == 0) {
                if (valor.compare(QLatin1String("tx2"), Qt::CaseInsensitive) != 0)
                    throw ErroTx2(Rotulo(n) + QStringLiteral("formato \"%1\" desconhecido (o kit converte tx2).").arg(valor.left(60)));
                continue;
            }
            throw ErroTx2(Rotulo(n) + QStringLiteral("a chave %1 está fora de um bloco (incluir/salvar).").arg(chave.left(60)));
        }
        const Aberto& a = abertos.back();
        if (a.bloco == 0 && chave.compare(QLatin1String("idLote"), Qt::CaseInsensitive) == 0) {
            static const QRegularExpression lote(QStringLiteral("^[0-9]{1,15}$"));
            if (!lote.match(valor).hasMatch())
                throw ErroTx2(Rotulo(n) + QStringLiteral("o idLote deve ter de 1 a 15 dígitos: \"%1\".").arg(valor.left(60)));
            m.idLote = valor;
            continue;
        }
        if (a.bloco == 0 && chave.compare(QLatin1String("versao"), Qt::CaseInsensitive) == 0) {
            if (valor != QLatin1String("3.00"))
                throw ErroTx2(Rotulo(n) + QStringLiteral("versão \"%1\" do MDF-e não suportada (o kit emite a 3.00).").arg(valor.left(60)));
            continue;
        }
        const int l = ind.porChave.value(chave.toLower(), -1);
        if (l < 0) throw ErroTx2(Rotulo(n) + QStringLiteral("a chave %1 não existe no leiaute do MDF-e 3.00.").arg(chave.left(60)));
        const Linha& def = Linhas()[size_t(l)];
        const Bloco& bloco = Blocos()[size_t(a.bloco)];
        if (std::strcmp(def.bloco, bloco.nome) != 0)
            throw ErroTx2(Rotulo(n) + QStringLiteral("a chave %1 não pertence ao bloco \"%2\" (é do bloco \"incluir%3\").")
                                          .arg(chave, Comando(bloco, true), QString::fromLatin1(def.bloco)));
        // A null column is not written; an empty value counts as one.
        if (valor.isEmpty()) continue;
        const QString caminho = QString::fromLatin1(def.caminho);
        const qsizetype barra = caminho.lastIndexOf(u'/');
        No* grupo = Desce(a.no, QString::fromLatin1(bloco.caminho), barra < 0 ? QString() : caminho.left(barra), false);
        if (!def.repete && grupo->filho(l))
            throw ErroTx2(Rotulo(n) + QStringLiteral("a chave %1 foi informada duas vezes no mesmo bloco.").arg(chave));
        grupo->novo(l)->valor = valor;
        if (a.bloco == 0) {
            valores.insert(l, valor);
            linhaDe.insert(l, n);
        }
    }
    if (!abertos.empty())
        throw ErroTx2(Rotulo(n) + QStringLiteral("o bloco \"%1\" aberto na linha %2 não foi fechado.")
                                      .arg(Comando(Blocos()[size_t(abertos.back().bloco)], true))
                                      .arg(abertos.back().linha));
    if (!temCabecalho) throw ErroTx2(QStringLiteral("O TX2 não traz o bloco \"incluirenviMDFe\" do manifesto."));

    auto campo = [&](const char* caminho) {
        const int l = ind.porCaminho.value(QString::fromLatin1(caminho));
        return valores.value(l);
    };
    auto onde = [&](const char* caminho) {
        const int l = ind.porCaminho.value(QString::fromLatin1(caminho));
        return QStringLiteral("%1 (linha %2)").arg(QString::fromLatin1(Linhas()[size_t(l)].chave)).arg(linhaDe.value(l));
    };
    // The access key, its check digit and what it says of the emission.
    const QString id = campo("@Id");
    if (id.isEmpty()) throw ErroTx2(QStringLiteral("Campo obrigatório não informado: id_3 (a chave de acesso)."));
    static const QRegularExpression reId(QStringLiteral("^MDFe([0-9]{44})$"));
    const auto mid = reId.match(id);
    if (!mid.hasMatch()) throw ErroTx2(QStringLiteral("O campo %1 deve ser \"MDFe\" seguido dos 44 dígitos da chave de acesso.").arg(onde("@Id")));
    m.chave = mid.captured(1);
    const int dv = nfe::DigitoChave(m.chave.left(43));
    if (QString::number(dv) != m.chave.right(1))
        throw ErroTx2(QStringLiteral("O dígito verificador da chave de acesso do campo %1 não confere: a chave traz %2, o dígito calculado é %3.")
                          .arg(onde("@Id"), m.chave.right(1))
                          .arg(dv));
    if (const QString cdv = campo("ide/cDV"); !cdv.isEmpty() && cdv != m.chave.right(1))
        throw ErroTx2(QStringLiteral("O campo %1 (%2) difere do dígito verificador da chave de acesso (%3).").arg(onde("ide/cDV"), cdv, m.chave.right(1)));
    m.tpEmis = campo("ide/tpEmis");
    if (!m.tpEmis.isEmpty() && m.tpEmis != m.chave.mid(34, 1))
        throw ErroTx2(QStringLiteral("O campo %1 (%2) difere do tipo de emissão da chave de acesso (%3).").arg(onde("ide/tpEmis"), m.tpEmis, m.chave.mid(34, 1)));
    m.tpAmb = campo("ide/tpAmb");

    pugi::xml_document doc;
    pugi::xml_node mdfe = doc.append_child("MDFe");
    mdfe.append_attribute("xmlns") = kNamespace;
    Escreve(raiz, mdfe.append_child("infMDFe"));
    // The QR code's address; a contingency manifest gets its signature parameter when it is signed.
    const QString qr = QStringLiteral("https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=%1&tpAmb=%2").arg(m.chave, m.tpAmb.isEmpty() ? QStringLiteral("2") : m.tpAmb);
    mdfe.append_child("infMDFeSupl").append_child("qrCodMDFe").text() = qr.toUtf8().constData();
    m.xml = Texto(mdfe);
    return m;
}

QByteArray ComAssinaturaVazia(const QByteArray& mdfe) {
    static const QRegularExpression reId(QStringLiteral("Id=\"(MDFe[0-9]{44})\""));
    const QString id = reId.match(QString::fromUtf8(mdfe)).captured(1);
    const qsizetype fim = mdfe.lastIndexOf("</MDFe>");
    if (id.isEmpty() || fim < 0) throw ErroAssinatura(QStringLiteral("O XML não é um MDF-e com a sua chave de acesso."));
    const QByteArray sig =
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
        "<Reference URI=\"#" +
        id.toLatin1() +
        "\"><Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/><Transform "
        "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms><DigestMethod "
        "Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue></DigestValue></Reference></SignedInfo><SignatureValue>"
        "</SignatureValue><KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>";
    QByteArray r = mdfe;
    r.insert(fim, sig);
    return r;
}

QByteArray ModalRodoviario(const QByteArray& mdfe) {
    pugi::xml_document d;
    if (!d.load_buffer(mdfe.constData(), size_t(mdfe.size())))
        throw ErroEsquema(QStringLiteral("O XML do MDF-e não pôde ser lido."));
    auto local = [](const char* nome) {
        const char* dois = std::strchr(nome, ':');
        return dois ? dois + 1 : nome;
    };
    auto filho = [&](const pugi::xml_node& n, const char* nome) {
        for (pugi::xml_node c : n.children())
            if (c.type() == pugi::node_element && std::strcmp(local(c.name()), nome) == 0) return c;
        return pugi::xml_node();
    };
    const pugi::xml_node inf = filho(d.document_element(), "infMDFe");
    const QString modal = QString::fromUtf8(filho(filho(inf, "ide"), "modal").child_value()).trimmed();
    const pugi::xml_node rodo = filho(filho(inf, "infModal"), "rodo");
    if (modal != QLatin1String("1") || !rodo)
        throw ErroEsquema(QStringLiteral("O MDF-e não é do modal rodoviário (modal \"%1\"): o kit emite o MDF-e rodoviário.").arg(modal));
    pugi::xml_document so;
    pugi::xml_node copia = so.append_copy(rodo);
    if (!copia.attribute("xmlns")) copia.prepend_attribute("xmlns") = kNamespace;
    return Texto(copia).toUtf8();
}

void Valida(const QByteArray& mdfe) {
    ValidaEsquema(mdfe, QStringLiteral("mdfe-3.00/mdfe_v3.00.xsd"));
    ValidaEsquema(ModalRodoviario(mdfe), QStringLiteral("mdfe-3.00/mdfeModalRodoviario_v3.00.xsd"));
}

}  // namespace platform::fiscal::mdfe
