// The manifest's TX2 text on a manifest of company 2 with three CT-e unloaded in two
// municipalities, a seal, a trailer of another owner, a driver, a CIOT, a toll voucher, a
// contracting party, two insurances and a payment by instalments with a PIX key: the whole text,
// its variations by the company's hash switch, the technical notes and the CIOT and voucher, and
// each text converted and checked against the published schemas.
#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDoc_MDFe.h"
#include "edoc/U_eDoc_MDFe_SQL.h"
#include "edoc/U_eDoc_MDFe_TX2.h"
#include "edoc/U_eDoc_Nativo.h"
#include "fixtures/FakeSmtp.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/fiscal/Mdfe.h"
#include "platform/rtl/Errors.h"

namespace {

// Keys: state 35, December 2026, the company's CNPJ, model, series 1, the number, emission type
// 1 and the code; the check digit by the database's own routine.
const char kManifestoTX2[] = R"SQL(
UPDATE velmo_fis.empresa SET razao_social = 'Distribuidora de Carnes Serra Azul Ltda', nome_fantasia = 'Serra Azul',
       inscricao_estadual = '123.456.789.110', endereco = 'Avenida das Amoreiras', numero = '1200', bairro = 'Jardim Chapadão',
       codigo_cidade = 6, cep = '13050-000', uf = 'SP', telefone = '(19) 3232-4455', mail_faturamento_saida = 'fiscal@serraazul.test'
 WHERE codigo_empresa = 2;
UPDATE velmo_nfe.parametros SET identificacao_ambiente_nfe = 2, envia_hash_resp_tecnico = 0, id_csrt_resp_tecnico = 7,
       cnpj_resp_tecnico = '11222333000181', nome_resp_tecnico = 'Suporte Fiscal', email_resp_tecnico = 'suporte@velmo.test',
       fone_resp_tecnico = '1133334444'
 WHERE codigo_empresa = 2;
INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm) VALUES (997001, '0201.30.00');
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (997001, 2);
INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, chave_acesso, situacao)
SELECT n, 997001, k || velmo_mat.digito_chave_nfe(k), 'A'
  FROM generate_series(997001, 997003) n
 CROSS JOIN LATERAL (SELECT '35261223456789000195570010' || lpad(CAST(n - 997000 AS text), 8, '0') || '1' || lpad(CAST(n AS text), 8, '0') AS k) c;
INSERT INTO velmo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, data_emissao, situacao, situacao_fechamento, forma_emissao,
       tipo_emitente, tipo_transportador, modelo_codigo_documento, chave_acesso, uf_inicio, uf_fim, quantidade_cte,
       total_valor_mercadoria_transp, codigo_unidade_carga, peso_bruto, informacao_fisco, informacao_complementar, tipo_carga,
       produto_predominante, ean_produto_predominante, codigo_classificacao_fiscal, cep_carregamento, cep_descarregamento, rntrc,
       veiculo1_placa)
SELECT 997001, 2, 997, '1', TIMESTAMP '2026-12-18 10:30:00', 'D', 'F', 1, 2, 1, '58', k || velmo_mat.digito_chave_nfe(k), 'SP', 'PR', 3,
       52900.5, '01', 26450.25, NULL, 'Carga refrigerada:
manter entre 0 e 4 graus', 5, 'CARNE BOVINA RESFRIADA', NULL, 997001, '13050-000', '86010-000', '4567891'
     , 'ABC1D23'
  FROM (SELECT '3526122345678900019558001000000997100997001' AS k) c;
INSERT INTO velmo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte, id_cidade_descarga) VALUES
  (997001, 997001, 997001, 3), (997002, 997001, 997002, 2), (997003, 997001, 997003, 3);
INSERT INTO velmo_fis.mdfe_municipio_carregamento (id_mdfe_municipio_carregamento, id_mdfe, id_cidade) VALUES
  (997001, 997001, 6), (997002, 997001, 6);
INSERT INTO velmo_fis.mdfe_lacre (id_mdfe_lacre, id_mdfe, numero_lacre) VALUES (997001, 997001, 'L-0042');
INSERT INTO velmo_fis.mdfe_veiculo (id_mdfe_veiculo, id_mdfe, ordem, codigo_interno, placa, tara, capacidade_kg, capacidade_m3,
       tipo_rodado, tipo_carroceria, uf, proprietario_terceiro, proprietario_tipo_pessoa, proprietario_documento, proprietario_rntrc,
       proprietario_nome, proprietario_ie, proprietario_uf) VALUES
  (997001, 997001, 1, 'T1', 'ABC1D23', 9000, 30000, 90, '03', '02', 'SP', 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (997002, 997001, 2, 'R1', 'XYZ9K87', 7000, 28000, 80, NULL, '02', 'PR', 1, 'J', '61222333000140', '123456', 'REBOQUES SUL LTDA',
   '9061222333', 'PR');
INSERT INTO velmo_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf) VALUES (997001, 997001, 'JOÃO DA SILVA', '529.982.247-25');
INSERT INTO velmo_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, ciot, cnpj_responsavel) VALUES
  (997001, 997001, '12345678901', '23456789000195'), (997002, 997001, '999', NULL);
INSERT INTO velmo_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, cnpj_fornecedor, cnpj_pagador, numero_compra, valor,
       tipo_vale_pedagio, categoria_combinacao_veicular) VALUES
  (997001, 997001, '04128563000110', '23456789000195', '778899', 150, '01', 4),
  (997002, 997001, '04128563000110', '23456789000195', '778900', 22.5, '01', 6);
INSERT INTO velmo_fis.mdfe_contratante (id_mdfe_contratante, id_mdfe, tipo_pessoa, cpf_cnpj, nome, numero_contrato, valor_contrato_global)
VALUES (997001, 997001, 'J', '45678912000155', 'FRIGORIFICO CAMPOS GERAIS LTDA', 'CT-2026-9', 18000);
INSERT INTO velmo_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, nome_seguradora, cnpj_seguradora,
       numero_apolice) VALUES
  (997001, 997001, 4, '23456789000195', 'SEGURADORA ESTRADA', '33444555000166', 'AP-100'),
  (997002, 997001, 2, '45678912000155', 'SEGUROS DO SUL', '33444555000247', 'AP-200');
INSERT INTO velmo_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) VALUES
  (997001, 997001, 'AV-1'), (997002, 997001, '  '), (997003, 997002, NULL);
INSERT INTO velmo_fis.mdfe_pagamento (id_mdfe_pagamento, id_mdfe, nome, tipo_pessoa, cpf_cnpj, valor_contrato, indicador_alto_desempenho,
       tipo_pagamento, chave_pix, codigo_banco, agencia, digito_agencia, valor_adiantamento, indicador_antecipa_adiantamento,
       tipo_antecipacao) VALUES
  (997001, 997001, 'TRANSPORTES RAPIDO LTDA', 'J', '61222333000140', 2350, 1, 1, 'pix@rapido.test', '1', '1234', '5', 500, 1, NULL);
INSERT INTO velmo_fis.mdfe_pagamento_componente (id_mdfe_pagamento_componente, id_mdfe_pagamento, tipo_componente, valor, descricao)
VALUES (997001, 997001, 1, 150, 'VALE PEDÁGIO'), (997002, 997001, 4, 2200, 'FRETE PESO');
INSERT INTO velmo_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_prazo, id_mdfe_pagamento, data_vencimento, valor) VALUES
  (997001, 997001, DATE '2027-01-30', 1000), (997002, 997001, DATE '2027-01-15', 850);
)SQL";

// Lines are matched by their start, case included, and come back in the order of the text. It
// serves to show that no line of a field exists whatever its value, which l.contains cannot do
// because it compares whole lines.
QStringList linhasComPrefixo(const QStringList& l, const QString& prefixo) {
    QStringList out;
    for (const QString& s : l)
        if (s.startsWith(prefixo)) out << s;
    return out;
}

}  // namespace

// Each test gets a new fixture and the rows of kManifestoTX2 loaded again, so the tests can count
// on manifest 997001 and its child rows as the script leaves them. texto builds the text from the
// database and validaNoEsquema takes that list; both compare the key with chave.
class MDFeTX2 : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        // The base goes first, since the script, the two session settings and the reading of the
        // key below all need the database it prepares.
        BibliotecaClonada::SetUp();
        adminSql(kManifestoTX2);
        // data_emissao is a TIMESTAMP without zone, while the expected dhEmi_14 carries an offset:
        // 10:30 on 18 December 2026 is 10:30:00-03:00 in São Paulo. The setting holds for this
        // session of db().
        db().exec("SET TIME ZONE 'America/Sao_Paulo'");
        // The false keeps the value for the session and not just for the current transaction. The
        // dates of the technical notes in the tests lie around this day: 2021-06-01 is before it,
        // while 2027-03-01 and 2099-01-01 are after it and so not yet in force.
        db().exec("SELECT set_config('velmo.sysdate_fixed', '2026-12-19 12:00:00', false)");
        // The key is read back because its last digit is computed in the database. The script
        // joins 35, 2612, 23456789000195, 58, 001, 000000997, 1 and 00997001, which makes 43
        // digits, and digito_chave_nfe adds the 44th. A change of any of these parts in the script
        // changes the digit too.
        chave = db().scalar("SELECT chave_acesso FROM velmo_fis.mdfe WHERE id_mdfe = 997001").toString();
    }
    void TearDown() override {
        // The variable belongs to the process and would outlive the test's data. The loop over the
        // cases also clears it, but an exception from texto would skip that line, and then this
        // one keeps the value from the next test.
        qunsetenv("VELMO_CSRT_2");
        BibliotecaClonada::TearDown();
    }
    // Only the id goes in; montarTX2MDFe fills the key and the lines of the same object. The call
    // also stores the text in arquivo_tx2, so calling this changes the manifest's row. The lot
    // 4711 comes out as idLote=4711, which validaNoEsquema looks for again after the conversion.
    QStringList texto(const QString& ambiente = QStringLiteral("Homologação")) {
        edoc::TMDFe m;
        m.id_mdfe = 997001;
        edoc::TX2MDFe(ambiente).montarTX2MDFe(m, QStringLiteral("4711"));
        // m starts with nothing but the id, so a matching key shows that it was read from the
        // manifest's row. EXPECT lets the text be returned even when the keys differ.
        EXPECT_EQ(m.chave_acesso, chave);
        return m.MDFe;
    }
    // The text as the panels hand it over, converted and checked against both schemas.
    void validaNoEsquema(const QStringList& l) {
        SCOPED_TRACE("schema");
        try {
            // The Formato=tx2 line is put in front here and is not part of the list nor of the
            // stored text. A caller therefore passes the lines just as texto returned them.
            const auto m = platform::fiscal::mdfe::Converter(QStringLiteral("Formato=tx2\r\n") + l.join(QStringLiteral("\r\n")));
            EXPECT_EQ(m.chave, chave);
            EXPECT_EQ(m.idLote, QStringLiteral("4711"));
            // The text has no signature, so the converted XML goes through ComAssinaturaVazia
            // before it is validated. The e-mail test prepares its stored XML in the same way.
            platform::fiscal::mdfe::Valida(platform::fiscal::mdfe::ComAssinaturaVazia(m.xml.toUtf8()));
        } catch (const std::exception& e) {
            // The exception ends here as a failure that prints the message and the whole text. If
            // it got out, the loop over the cases would stop before running depois, and the
            // remaining cases would not run.
            ADD_FAILURE() << ExceptionMessage(e).toStdString() << "\n" << l.join(u'\n').toStdString();
        }
    }
    // The CT-e keys also end in a digit computed by the database, so the expected text has to read
    // them and cannot spell them out.
    QString cte(long long id) { return db().scalar("SELECT chave_acesso FROM velmo_fis.cte WHERE id_cte = :id", {{"id", id}}).toString(); }
    QString chave;
};

// The whole list is compared, so a line that is added, lost, moved or spelt in another case fails
// the test. That matters because the block names mix cases, such as incluirRodo and
// INCLUIRINFCIOT.
TEST_F(MDFeTX2, TheWholeTextInTheLayoutsOrderStoredOnTheManifestAndValid) {
    // Some rows of the script are there to be left out. City 6 is entered twice for loading and
    // gives one incluirinfMunCarrega. The CIOT 999 has no CNPJ and gives no block. The contracting
    // party does not appear while there is a CIOT or a voucher. The payment has a bank and a
    // branch, but the PIX key is written in their place.
    const QStringList l = texto();
    // Many values change on the way from the rows. The line break in the complementary information
    // becomes a space, and CEP, NCM, phone and CPF lose their punctuation. Codes are padded: RNTRC
    // 4567891 becomes 04567891, the eleven digits of the CIOT become 012345678901, cargo type 5
    // becomes 05. The vouchers have categories 4 and 6, and one line with 06 is written. The
    // instalment of 15 January has the higher id but becomes 001, since the due date sets the
    // order. The missing tipo_antecipacao is written as 0.
    const QStringList esperado = {
        "incluirenviMDFe", "idLote=4711", "versao=3.00", "versao_2=3.00", "id_3=MDFe" + chave, "cUF_5=35", "tpAmb_6=2", "tpEmit_7=2",
        "tpTransp_20=1", "mod_8=58", "serie_9=1", "nMDF_10=997", "cMDF_11=00997001", "cDV_12=" + chave.right(1), "modal_13=1",
        "dhEmi_14=2026-12-18T10:30:00-03:00", "tpEmis_15=1", "procEmi_16=0", "verProc_17=VELMO 1.0", "UFIni_18=SP", "UFFim_19=PR",
        "CNPJ_26=23456789000195", "IE_27=123456789110", "xNome_28=Distribuidora de Carnes Serra Azul Ltda", "xFant_29=Serra Azul",
        "xLgr_31=Avenida das Amoreiras", "nro_32=1200", "xBairro_34=Jardim Chapadão", "cMun_35=3509502", "xMun_36=Campinas",
        "CEP_37=13050000", "UF_38=SP", "fone_39=1932324455", "email_40=fiscal@serraazul.test", "versaoModal_42=3.00", "qCTe_69=3",
        "vCarga_73=52900.50", "cUnid_74=01", "qCarga_75=26450.2501", "infCpl_80=Carga refrigerada: manter entre 0 e 4 graus",
        "tpCarga_200=05", "xProd_201=CARNE BOVINA RESFRIADA", "NCM_203=02013000", "CEP_204=13050000", "CEP_207=86010000",
        "CNPJ_179=11222333000181", "XCONTATO_180=Suporte Fiscal", "EMAIL_181=suporte@velmo.test", "FONE_182=1133334444",
        "salvarenviMDFe",
        "incluirinfMunCarrega", "cMunCarrega_21=3509502", "xMunCarrega_22=Campinas", "salvarinfMunCarrega",
        // Curitiba (4106902) before Londrina (4113700), each with its own CT-e.
        "incluirinfMunDescarga", "cMunDescarga_46=4106902", "xMunDescarga_47=Curitiba",
        "incluirinfCTe", "chCTe_49=" + cte(997002), "salvarinfCTe", "salvarinfMunDescarga",
        "incluirinfMunDescarga", "cMunDescarga_46=4113700", "xMunDescarga_47=Londrina",
        "incluirinfCTe", "chCTe_49=" + cte(997001), "salvarinfCTe", "incluirinfCTe", "chCTe_49=" + cte(997003), "salvarinfCTe",
        "salvarinfMunDescarga",
        "incluirlacres", "nLacre_77=L-0042", "salvarlacres",
        "incluirRodo", "RNTRC_rodo_2=04567891", "cInt_rodo_5=T1", "placa_rodo_6=ABC1D23", "tara_rodo_7=9000", "capKG_rodo_8=30000",
        "capM3_rodo_9=90", "tpRod_rodo_34=03", "tpCar_rodo_35=02", "UF_rodo_36=SP", "CATEGCOMBVEIC_RODO_213=06", "salvarRodo",
        "INCLUIRINFCIOT", "CIOT_rodo_3=012345678901", "CNPJ_rodo_161=23456789000195", "SALVARINFCIOT",
        "incluircondutor", "xNome_rodo_13=JOÃO DA SILVA", "CPF_rodo_14=52998224725", "salvarcondutor",
        "incluirveicReboque", "cInt_rodo_16=R1", "placa_rodo_17=XYZ9K87", "tara_rodo_18=7000", "capKG_rodo_19=28000",
        "capM3_rodo_20=80", "CNPJ_rodo_38=61222333000140", "RNTRC_rodo_22=00123456", "xNome_rodo_39=REBOQUES SUL LTDA",
        "IE_rodo_40=9061222333", "UF_rodo_41=PR", "tpProp_42=2", "tpCar_rodo_43=02", "UF_rodo_44=PR", "salvarveicReboque",
        "incluirdisp", "CNPJForn_rodo_25=04128563000110", "CNPJPg_rodo_26=23456789000195", "nCompra_rodo_27=778899",
        "vValePed_rodo_71=150.00", "tpValePed_rodo_212=01", "salvardisp",
        "incluirdisp", "CNPJForn_rodo_25=04128563000110", "CNPJPg_rodo_26=23456789000195", "nCompra_rodo_27=778900",
        "vValePed_rodo_71=22.50", "tpValePed_rodo_212=01", "salvardisp",
        // Stored 4 is the issuer; a blank endorsement writes no NAVER.
        "incluirseg", "respSeg_153=1", "CNPJ_154=23456789000195", "xSeg_156=SEGURADORA ESTRADA", "CNPJ_157=33444555000166",
        "nApol_158=AP-100", "INCLUIRNAVER", "nAver_159=AV-1", "SALVARNAVER", "salvarseg",
        "incluirseg", "respSeg_153=2", "CNPJ_154=45678912000155", "xSeg_156=SEGUROS DO SUL", "CNPJ_157=33444555000247",
        "nApol_158=AP-200", "salvarseg",
        "incluirinfPag", "xnome_185=TRANSPORTES RAPIDO LTDA", "CNPJ_187=61222333000140", "vContrato_189=2350.00",
        "indAltoDesemp_214=1", "indPag_190=1", "PIX_215=pix@rapido.test", "vAdiant_216=500.00", "indAntecipaAdiant_217=1",
        "tpAntecip_218=0", "salvarinfPag",
        "incluirComp", "tpComp_194=01", "vComp_195=150.00", "xComp_196=VALE PEDÁGIO", "salvarComp",
        "incluirComp", "tpComp_194=04", "vComp_195=2200.00", "xComp_196=FRETE PESO", "salvarComp",
        "incluirinfPrazo", "nParcela_197=001", "dVenc_198=2027-01-15", "vParcela_199=850.00", "salvarinfPrazo",
        "incluirinfPrazo", "nParcela_197=002", "dVenc_198=2027-01-30", "vParcela_199=1000.00", "salvarinfPrazo",
    };
    EXPECT_EQ(l, esperado) << l.join(u'\n').toStdString();
    // The column holds the same lines joined by CR LF, with no line break after the last one and
    // without the Formato=tx2 line.
    EXPECT_EQ(db().scalar("SELECT arquivo_tx2 FROM velmo_fis.mdfe WHERE id_mdfe = 997001").toString(), l.join(QStringLiteral("\r\n")));
    validaNoEsquema(l);
}

// Each case changes the manifest or the company, checks the lines it adds and those it takes
// away, converts the text, and puts the rows back.
TEST_F(MDFeTX2, TheHashTheNotesAndTheCiotAndVoucherDecideWhatIsWritten) {
    // The order of the two parts counts: the secret first, then the 44 digits of the key. SHA-1
    // gives 20 raw bytes, and Base64 is taken of those bytes, not of their hexadecimal form, which
    // makes 28 characters.
    const QByteArray hash = QCryptographicHash::hash(("CSRT-DEMO-01" + chave).toLatin1(), QCryptographicHash::Sha1).toBase64();
    // The cases run one after another on the same rows, so antes and depois must be exact
    // opposites. The CIOT cases delete only row 997001: the other one, without CNPJ, stays and
    // does not count as a CIOT. The vouchers are kept in public.vp_guardado meanwhile. The note
    // cases use 2027-03-01, which is later than the fixed clock.
    const struct {
        const char* caso;
        const char* antes;
        const char* depois;
        QStringList presentes, ausentes;
    } casos[] = {
        {"the company sends the responsible technician's hash",
         "UPDATE velmo_nfe.parametros SET envia_hash_resp_tecnico = 1 WHERE codigo_empresa = 2",
         "UPDATE velmo_nfe.parametros SET envia_hash_resp_tecnico = 0 WHERE codigo_empresa = 2",
         {"idCSRT_183=007", "hashCSRT_184=" + QString::fromLatin1(hash)},
         {}},
        {"no complete CIOT and no toll voucher: the contracting parties",
         "DELETE FROM velmo_fis.mdfe_ciot WHERE id_mdfe_ciot = 997001; "
         "CREATE TABLE public.vp_guardado AS SELECT * FROM velmo_fis.mdfe_vale_pedagio; DELETE FROM velmo_fis.mdfe_vale_pedagio",
         "INSERT INTO velmo_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, ciot, cnpj_responsavel) VALUES (997001, 997001, '12345678901', '23456789000195'); "
         "INSERT INTO velmo_fis.mdfe_vale_pedagio SELECT * FROM public.vp_guardado; DROP TABLE public.vp_guardado",
         {"INCLUIRINFCONTRATANTE", "CNPJ_rodo_173=45678912000155", "xNome_210=FRIGORIFICO CAMPOS GERAIS LTDA", "NroContrato_219=CT-2026-9",
          "vContratoGlobal_220=18000.00", "SALVARINFCONTRATANTE"},
         {"INCLUIRINFCIOT", "incluirdisp", "CATEGCOMBVEIC_RODO_213=06"}},
        {"a toll voucher without CIOT still keeps the contracting parties out",
         "DELETE FROM velmo_fis.mdfe_ciot WHERE id_mdfe_ciot = 997001",
         "INSERT INTO velmo_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, ciot, cnpj_responsavel) VALUES (997001, 997001, '12345678901', '23456789000195')",
         {"incluirdisp"},
         {"INCLUIRINFCIOT", "INCLUIRINFCONTRATANTE"}},
        {"2021.001 not yet in force: the bank fields instead of the PIX key",
         "INSERT INTO velmo_pdv.vigencia_nota_tecnica (nota_tecnica, versao, codigo_empresa, modelo, ambiente, data_vigencia) "
         "VALUES ('2021.001', '1.01', 2, '58', 'H', TIMESTAMP '2027-03-01 00:00:00')",
         "DELETE FROM velmo_pdv.vigencia_nota_tecnica WHERE codigo_empresa = 2",
         {"codBanco_191=001", "codAgencia_192=12345"},
         {"PIX_215=pix@rapido.test", "indAltoDesemp_214=1", "tpValePed_rodo_212=01", "CATEGCOMBVEIC_RODO_213=06"}},
        {"2021.002 and 2022.001 not yet in force",
         "INSERT INTO velmo_pdv.vigencia_nota_tecnica (nota_tecnica, versao, codigo_empresa, modelo, ambiente, data_vigencia) "
         "VALUES ('2021.002', '1.02', 2, '58', 'H', TIMESTAMP '2027-03-01 00:00:00'), "
         "('2022.001', '1', 2, '58', 'H', TIMESTAMP '2027-03-01 00:00:00')",
         "DELETE FROM velmo_pdv.vigencia_nota_tecnica WHERE codigo_empresa = 2",
         {"PIX_215=pix@rapido.test"},
         {"vAdiant_216=500.00", "indAntecipaAdiant_217=1", "tpAntecip_218=0"}},
        {"an NF-e in contingency form 5 goes with its contingency key into its municipality",
         "INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso, chave_contingencia) "
         "SELECT 997001, 2, 'A', 5, k || velmo_mat.digito_chave_nfe(k), '123456789012345678901234567890123456' "
         "  FROM (SELECT '3526122345678900019555001000000997500997001' AS k) c; "
         "INSERT INTO velmo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_nota_fiscal, id_cidade_descarga) VALUES (997004, 997001, 997001, 2); "
         "UPDATE velmo_fis.mdfe SET quantidade_nfe = 1 WHERE id_mdfe = 997001",
         "DELETE FROM velmo_fis.mdfe_documento WHERE id_mdfe_documento = 997004; DELETE FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 997001; "
         "UPDATE velmo_fis.mdfe SET quantidade_nfe = 0 WHERE id_mdfe = 997001",
         {"qNFe_71=1", "incluirinfNFe", "SegCodBarra_59=123456789012345678901234567890123456"},
         {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        adminSql(c.antes);
        // The description also works as a switch: the secret is set just for the case whose text
        // contains "hash". Rewording that description without the word, or using the word in
        // another case, changes what is tested.
        if (QString::fromLatin1(c.caso).contains(QLatin1String("hash"))) qputenv("VELMO_CSRT_2", "CSRT-DEMO-01");
        const QStringList l = texto();
        // Cleared as soon as the text is built, so that the following case runs without the
        // secret.
        qunsetenv("VELMO_CSRT_2");
        // These checks must not end the test, since depois is still to run; hence EXPECT and not
        // ASSERT.
        for (const QString& p : c.presentes) EXPECT_TRUE(l.contains(p)) << p.toStdString();
        for (const QString& a : c.ausentes) EXPECT_FALSE(l.contains(a)) << a.toStdString();
        // The underscore is part of the prefix: qCTe_69=3 is in the text and does not match,
        // because an "e" follows qCT.
        EXPECT_TRUE(linhasComPrefixo(l, QStringLiteral("qCT_")).isEmpty());
        validaNoEsquema(l);
        // Without this the next case would start from changed rows. The voucher case that follows
        // the one for the contracting parties, for example, expects incluirdisp and needs the
        // vouchers back.
        adminSql(c.depois);
    }
}

// A note applies after 01/01/2021 and once the server's clock reached it; a manifest that does
// not exist gets 01/01/2021, which never applies.
TEST_F(MDFeTX2, ATechnicalNoteAppliesAfter2021AndOnceTheServersClockReachedIt) {
    const QString homologacao = QStringLiteral("Homologação");
    // For the unknown manifest the note's row is dated 2020-06-01, so the expected 01/01/2021 can
    // only be the fallback and not the date of the row. The second case has that same date as a
    // real row and is not in force either: the limit itself is excluded.
    const struct {
        const char* caso;
        const char* data;  // of note 2099.001 1.5 for the manifest's company, model and environment
        long long mdfe;
        QDateTime vigencia;
        bool vigente;
    } casos[] = {
        {"an unknown manifest", "2020-06-01", 997999, QDateTime(QDate(2021, 1, 1), QTime(0, 0)), false},
        {"a note of the first day of 2021", "2021-01-01", 997001, QDateTime(QDate(2021, 1, 1), QTime(0, 0)), false},
        {"a note already in force", "2021-06-01", 997001, QDateTime(QDate(2021, 6, 1), QTime(0, 0)), true},
        {"a note of the far future", "2099-01-01", 997001, QDateTime(QDate(2099, 1, 1), QTime(0, 0)), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The row of the previous case is deleted first, so that a single date exists for the note
        // when the functions are called. The 'H' of the row goes with the Homologação passed to
        // them.
        adminSql(QStringLiteral("DELETE FROM velmo_pdv.vigencia_nota_tecnica WHERE nota_tecnica = '2099.001'; "
                                "INSERT INTO velmo_pdv.vigencia_nota_tecnica (nota_tecnica, versao, codigo_empresa, modelo, ambiente, data_vigencia) "
                                "VALUES ('2099.001', '1.5', 2, '58', 'H', TIMESTAMP '%1 00:00:00')")
                     .arg(QString::fromLatin1(c.data))
                     .toStdString());
        // The date and the decision are checked apart: the note of 2099 is found with its own
        // date, and it is the clock that keeps it out of force.
        EXPECT_EQ(edoc::dataVigenciaNotaTecnicaMDFe(QStringLiteral("2099.001"), 1.5, c.mdfe, homologacao), c.vigencia);
        EXPECT_EQ(edoc::notaTecnicaVigente(QStringLiteral("2099.001"), 1.5, c.mdfe, homologacao), c.vigente);
    }
    adminSql("DELETE FROM velmo_pdv.vigencia_nota_tecnica WHERE nota_tecnica = '2099.001'");
    // The same fallback holds for the function that asks about a fixed note: without a manifest
    // the answer is no.
    EXPECT_FALSE(edoc::notaTecnica2021001Vigente(997999, homologacao));
}

TEST_F(MDFeTX2, AManifestWithoutKeyIsRefusedBeforeAnythingIsWrittenOrStored) {
    // Two spaces and not NULL: a key made of blanks has to count as missing, so a test for NULL or
    // for an empty string would not be enough.
    adminSql("UPDATE velmo_fis.mdfe SET chave_acesso = '  ' WHERE id_mdfe = 997001");
    edoc::TMDFe m;
    m.id_mdfe = 997001;
    try {
        edoc::TX2MDFe(QStringLiteral("Produção")).montarTX2MDFe(m, QStringLiteral("1"));
        // Reached only if the call returns. It records the failure and goes on, so the two checks
        // at the end still show what was written.
        ADD_FAILURE() << "no refusal";
    } catch (const std::exception& e) {
        EXPECT_EQ(ExceptionMessage(e), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    }
    // The refusal has to come before the first line is added: no half-built list remains in m, and
    // the column is still NULL as the script left it.
    EXPECT_TRUE(m.MDFe.isEmpty());
    EXPECT_TRUE(db().scalar("SELECT arquivo_tx2 FROM velmo_fis.mdfe WHERE id_mdfe = 997001").isNull());
}

// The in-process panel mails the stored XML and the component's DAMDFE to each address of the
// manifest's parties through the company's account; after a send only an authorised manifest
// goes, and nothing is written to the memo.
TEST_F(MDFeTX2, TheInProcessPanelMailsTheXmlAndDamdfeOncePerAddress) {
    // The server has to exist before the company's parameters are updated, because its port is
    // written into porta_smtp below.
    fakes::FakeSmtp smtp;
    // The manifest as the authority gives it back: with its authorisation protocol.
    const QString xml = QStringLiteral("<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">") +
                        QString::fromUtf8(platform::fiscal::mdfe::ComAssinaturaVazia(
                            platform::fiscal::mdfe::Converter(QStringLiteral("Formato=tx2\n") + texto().join(u'\n')).xml.toUtf8())) +
                        QStringLiteral("<protMDFe versao=\"3.00\"><infProt><tpAmb>2</tpAmb><verAplic>SVRS</verAplic><chMDFe>") + chave +
                        QStringLiteral("</chMDFe><dhRecbto>2026-12-18T10:35:00-03:00</dhRecbto><nProt>941260000000001</nProt>"
                                       "<digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do MDF-e</xMotivo>"
                                       "</infProt></protMDFe></mdfeProc>");
    // The party is the recipient of two of the three CT-e and has two FA addresses, which would
    // make four mails if each CT-e were served by itself; two are expected. The third address is
    // of type CO and must get nothing.
    adminSql("INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
             "(997001, 936002, 'FA', 'compras@boideouro.test'), (997002, 936002, 'FA', 'fiscal@boideouro.test'), "
             "(997003, 936002, 'CO', 'outro@boideouro.test');"
             "UPDATE velmo_fis.cte SET destinatario_id_entidade = 936002 WHERE id_cte IN (997001, 997002);"
             "UPDATE velmo_nfe.parametros SET servidor_smtp = '127.0.0.1', porta_smtp = " + std::to_string(smtp.port()) +
             ", email_remetente = 'mdfe@serraazul.test' WHERE codigo_empresa = 2");
    // The XML is passed as a parameter, so its quotation marks need no escaping. Status A is what
    // the mailing after a send asks for further down.
    db().exec("UPDATE velmo_fis.mdfe SET situacao = 'A', arquivo_mdfe = :x WHERE id_mdfe = 997001", {{"x", xml}});
    auto painel = edoc::CreateEDocInterface(3);
    // ASSERT, because the next line dereferences the form that creating the interface should have
    // assigned.
    ASSERT_TRUE(edoc::F_eDoc_Nativo.Assigned());
    edoc::TF_eDoc_Nativo& p = *edoc::F_eDoc_Nativo;
    // The list of ids is emptied before each use, as the lambda runs three times in this test, and
    // it is filled before the query opens. The Sql object comes from the caller and must stay in
    // scope until the mailing has gone through the rows.
    const auto selecao = [&](platform::db::Sql& s) -> platform::db::Query& {
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, {997001});
        return s.Open();
    };
    {
        platform::db::Sql s(edoc::Q_MDFeSelecionado_SQL, {});
        // With false the mailing reports each address in RichProgresso, which is checked below;
        // the calls with true leave the memo empty.
        edoc::gerenciaReenvioEmailsMDFe(p, selecao(s), false);
    }
    auto mails = smtp.mails();
    // ASSERT, because the loop below reads the first two mails by index. The progress text is
    // printed on failure since a refused address would be explained there.
    ASSERT_EQ(mails.size(), 2u) << p.RichProgresso->Text().toStdString();
    const char* para[] = {"compras@boideouro.test", "fiscal@boideouro.test"};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(para[i]);
        ASSERT_EQ(mails[i].to.size(), 1u);
        // Only part of the recipient is compared, so the form in which the server keeps the
        // address does not matter.
        EXPECT_NE(mails[i].to[0].find(para[i]), std::string::npos);
        // Both file names come from the key: the 44 digits with .xml for the document and with
        // .pdf for the DAMDFE.
        EXPECT_NE(mails[i].data.find((chave + QStringLiteral(".xml")).toStdString()), std::string::npos);
        EXPECT_NE(mails[i].data.find((chave + QStringLiteral(".pdf")).toStdString()), std::string::npos);
        EXPECT_TRUE(p.RichProgresso->Text().contains(QStringLiteral("! MDFe: 997 ! Destinatário :") + QString::fromLatin1(para[i])))
            << p.RichProgresso->Text().toStdString();
    }

    // After a send: silently, and only while authorised.
    p.RichProgresso->clear();
    for (const char* situacao : {"A", "C"}) {
        SCOPED_TRACE(situacao);
        db().exec("UPDATE velmo_fis.mdfe SET situacao = :s WHERE id_mdfe = 997001", {{"s", QString::fromLatin1(situacao)}});
        platform::db::Sql s(edoc::Q_MDFeSelecionado_SQL, {});
        edoc::gerenciaReenvioEmailsMDFe(p, selecao(s), true);
    }
    // Two mails from the first mailing, two more for status A and none for status C make four.
    EXPECT_EQ(smtp.mails().size(), 4u);
    EXPECT_TRUE(p.RichProgresso->Text().isEmpty()) << p.RichProgresso->Text().toStdString();

    // A key that would name a path elsewhere: refused in red, nothing written or sent.
    edoc::enviarEmailMDFe(p, QStringLiteral("../fora"), 997001, QStringLiteral("997"), xml, 2, true);
    EXPECT_TRUE(p.RichProgresso->Text().contains(QStringLiteral("Chave de acesso inválida para o envio do e-mail: \"../fora\".")))
        << p.RichProgresso->Text().toStdString();
    // The count stays at four, so the refusal came before anything reached the server.
    EXPECT_EQ(smtp.mails().size(), 4u);
    // The interface goes first and the form is freed only if it is still assigned, which avoids
    // freeing it twice when the interface has already done so. p refers to that form and must not
    // be used from here on.
    painel.reset();
    if (edoc::F_eDoc_Nativo.Assigned()) edoc::F_eDoc_Nativo->Free();
}

// The demo's closed manifest carries every block the billing screen's manifest is sent with.
TEST_F(MDFeTX2, TheDemoManifestHasEveryBlock) {
    // Manifest 1 is not one of the rows of kManifestoTX2, so this test does not use texto, which
    // works with 997001 and its key.
    edoc::TMDFe m;
    m.id_mdfe = 1;
    edoc::TX2MDFe(QStringLiteral("Homologação")).montarTX2MDFe(m, QStringLiteral("1"));
    EXPECT_EQ(m.chave_acesso.size(), 44);
    // A count of 0 asks for absence. The contracting party has none because the manifest has a
    // CIOT and a voucher, the same rule as in the cases above. Whole lines are counted, so
    // qCTe_69=3 also fixes the number and has to agree with the three incluirinfCTe.
    const struct {
        const char* linha;
        int vezes;
    } blocos[] = {{"incluirinfMunCarrega", 1}, {"incluirinfMunDescarga", 2}, {"incluirinfCTe", 3}, {"incluirlacres", 1},
                  {"incluirRodo", 1}, {"INCLUIRINFCIOT", 1}, {"incluircondutor", 1}, {"incluirveicReboque", 1},
                  {"incluirdisp", 1}, {"INCLUIRINFCONTRATANTE", 0}, {"incluirseg", 1}, {"INCLUIRNAVER", 0},
                  {"incluirinfPag", 1}, {"incluirComp", 1}, {"incluirinfPrazo", 2}, {"qCTe_69=3", 1}};
    for (const auto& b : blocos) EXPECT_EQ(m.MDFe.count(QString::fromLatin1(b.linha)), b.vezes) << b.linha;
}

// A text that cannot be stored on the manifest is still handed over whole.
TEST_F(MDFeTX2, AFailedStoreOfTheTextIsIgnored) {
    // The trigger fires just for an UPDATE that names arquivo_tx2 in its SET, so reading the
    // manifest and changing its other columns still work. The exception makes the storing
    // statement fail in the database itself.
    adminSql("CREATE FUNCTION velmo_fis.recusa_tx2_teste() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "RAISE EXCEPTION 'sem espaço'; END $$; "
             "CREATE TRIGGER recusa_tx2_teste BEFORE UPDATE OF arquivo_tx2 ON velmo_fis.mdfe FOR EACH ROW EXECUTE FUNCTION velmo_fis.recusa_tx2_teste()");
    const QStringList l = texto();
    // First and last line are those of the full text in the first test, so the failed store
    // neither emptied nor shortened the list.
    EXPECT_EQ(l.first(), QStringLiteral("incluirenviMDFe"));
    EXPECT_EQ(l.last(), QStringLiteral("salvarinfPrazo"));
    // NULL shows that the trigger really stopped the store; otherwise the test would pass without
    // a failure having happened. The query also needs a usable session: PostgreSQL refuses further
    // commands in a transaction that an error has aborted until it is rolled back.
    EXPECT_TRUE(db().scalar("SELECT arquivo_tx2 FROM velmo_fis.mdfe WHERE id_mdfe = 997001").isNull());
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo_fis.mdfe WHERE id_mdfe = 997001").toInt(), 1);
}
