-- Company 3's service contract is a band report: the CT-e documents screen of trip 152001
-- previews it for each CT-e without the office suite, from the template's CT-e query (key 17).
UPDATE velmo.modelo_documento
   SET tipo = 'R', nome_arquivo = 'contrato_prestacao_servico',
       modelo = convert_to('{"bandas":['
         '{"tipo":"Titulo","altura":30,"elementos":[{"tipo":"Rotulo","texto":"Contrato de Prestação de Serviço de Transporte","width":500,"tamanhoFonte":14,"negrito":true}]},'
         '{"tipo":"Detalhe","altura":20,"elementos":[{"tipo":"Campo","texto":"CT-e ","campo":"NUMERO_DOCUMENTO","width":200},'
         '{"tipo":"Campo","texto":"Série ","campo":"SERIE","left":220,"width":120}]}]}', 'UTF8')
 WHERE id_modelo_documento = 2110;
